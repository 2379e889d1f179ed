// The developer's panel reached from the home screen in debug builds: money, a jump to any
// level, and every skin unlocked.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class TextField;
}

class DebugPanel : public engine::Behaviour<DebugPanel> {
 public:
  static constexpr int kMoney = 5000;

  engine::Handle<engine::TextField> input;

  void AdđMoney();
  // Stores the typed level number (a whole number from 1) and starts it; any other text, or
  // none, is logged as an error and changes nothing.
  void GoLevel();
  void OnClickUnlockAllSkin();

  void OnCloned(const engine::CloneMap& map) override;
};

// Does nothing when it starts and nothing each frame.
class LevelSelection : public engine::Behaviour<LevelSelection> {};
