/*
 * Turns pointer presses into a quick shrink, a sound and the button's own click event. The
 * clicking flag set by a press is what Update reads to fire a hold button each frame until the
 * release.
 */
#include "foundation/widgets/ripple_button.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "state/sound_manager.h"

namespace Quillary::UI::Buttons {

// Forgets a press from before the button was switched off; otherwise a hold button could go on
// firing with nothing pressing it.
void RippleButton::OnEnable() { clicking = false; }

void RippleButton::Update() {
  if (hold && clicking && Usable()) m_OnClick.Invoke();
}

void RippleButton::OnPointerDown(const engine::PointerData&) {
  if (!Usable()) return;
  // A bare scene (a tool, a test) may have no sound at all; the press works the same.
  if (SoundManager::IsExist()) SoundManager::Instance().PlaySfx(SoundType::Clickbutton);
  clicking = true;
  KillTweens();
  engine::tween::Scale(Owner(), originScale * scale, kPressSeconds)
      .SetEase(ease)
      .SetUpdate(true)
      .SetTarget(*this);
}

void RippleButton::OnPointerUp(const engine::PointerData&) {
  if (!hold && Usable()) m_OnClick.Invoke();
  clicking = false;
  // The press tween has to stop before the scale is set, or its next step would overwrite the rest
  // size.
  KillTweens();
  GetTransform().SetLocalScale(originScale);
}

void RippleButton::OnPointerClick(const engine::PointerData& pointer) {
  if (isInteractable) Button::OnPointerClick(pointer);
}

void RippleButton::KillTweens() {
  GetWorld().Tweens().KillTarget(static_cast<const engine::Tracked*>(this));
}

}  // namespace Quillary::UI::Buttons
