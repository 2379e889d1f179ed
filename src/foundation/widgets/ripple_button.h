// The game's press feel: a button that sinks to a fraction of its rest size the moment it is
// pressed, with the click sound, and is back at rest the moment it is let go. Its own click list
// fires on release, wherever the pointer is by then (or every frame while held, for a hold
// button). It is an engine button too: listeners added there fire on a true click, as on any
// button, so the game's buttons carry this feel and keep their wiring.
#pragma once

#include "engine/math/types.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "foundation/widgets/ui_event.h"

namespace Quillary::UI::Buttons {

class RippleButton : public engine::Behaviour<RippleButton, engine::Button> {
 public:
  static constexpr float kPressSeconds = 0.15f;

  engine::Ease ease = engine::Ease::OutQuint;
  // The pressed size, as a share of the rest size; the engine button's own squash is not used.
  float scale = 0.9f;
  // Clicks every frame while pressed instead of once on release.
  bool hold = false;
  // Its own switch; the engine button's and the canvas groups' above it count as well.
  bool isInteractable = true;
  UiEvent<> m_OnClick;
  // The rest size: a setting, not read from the object.
  engine::Vec3 originScale{1, 1, 1};

  bool Clicking() const { return clicking; }

  void OnEnable() override;
  void Update() override;
  // Leaves the scale as it is; only a release puts it back.
  void OnDisable() override {}
  void OnPointerDown(const engine::PointerData& pointer) override;
  void OnPointerUp(const engine::PointerData& pointer) override;
  void OnPointerClick(const engine::PointerData& pointer) override;

 private:
  bool Usable() const { return isInteractable && IsInteractable(); }
  void KillTweens();

  bool clicking = false;
};

}  // namespace Quillary::UI::Buttons
