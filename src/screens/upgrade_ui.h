// A floating label that tells of an upgrade: it shows a text where it stands, rises one unit
// and vanishes. Its label is the canvas label on its own object.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}

class UpgradeUI : public engine::Behaviour<UpgradeUI> {
 public:
  static constexpr float kRiseSeconds = 1;
  static constexpr engine::Vec3 kRise{0, 1, 0};
  // How long a hidden label lingers before it is destroyed.
  static constexpr float kDestroyDelay = 1;

  // Writes the text and shows the label where it stands. A label object without a label is a
  // logged error.
  void Initialize(const std::string& text);
  // Not active: rises from where it was initialised, then hides and tells `actionCompleted`.
  // Active: stops where it is and tells `actionCompleted` at once.
  void Show(bool isActive, std::function<void()> actionCompleted = {});
  // Hides the label and destroys it a moment later.
  void Hide();

  const engine::Vec3& Pos() const { return pos; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void StopTweens();

  engine::Vec3 pos{0, 0, 0};
  engine::Handle<engine::Text> texeUpgrade;
};
