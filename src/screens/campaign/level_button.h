// One level's button on a chapter's map. A click selects the level while the button is not
// marked unlocked; since nothing marks any button unlocked, every button selects its level.
// Its child 1 is shown only on an unlocked button.
#pragma once

#include "engine/input/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
}

namespace Tovima::UI::Popups {

class LevelButton : public engine::Behaviour<LevelButton> {
 public:
  // Authored.
  int levelIndex = 0;
  bool TestUnlock = false;
  bool keyChapter = false;
  int Star = 0;

  int LevelIndex() const { return levelIndex; }
  bool KeyChapter() const { return keyChapter; }
  bool Unlocked() const { return unlocked; }
  void SetUnlocked(bool value) { unlocked = value; }

  engine::Handle<engine::Button> btn;
  engine::Event<LevelButton&> OnSelectLevel;

  // Finds its button, listened to once however often this runs, and shows child 1 by Unlocked.
  void Intitialize();
  void BtnClick();
  void Save() {}

  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool unlocked = false;
  engine::Handle<engine::Button> listenedButton;
};

}  // namespace Tovima::UI::Popups
