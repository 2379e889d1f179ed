#include "engine/ui/button.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace engine {

namespace {
constexpr float kSquashSeconds = 0.08f;
constexpr float kSpringSeconds = 0.25f;

// Tweens know their target by its tracked part.
const void* TweenKey(const Button& button) { return static_cast<const Tracked*>(&button); }
}  // namespace

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::EffectOn(Owner()).interactable;
}

void Button::Click() {
  // Copy first: a listener may add or remove listeners while it is being called.
  const auto snapshot = listeners_;
  for (const auto& listener : snapshot) GetWorld().Guard(*this, "click listener", listener);
}

void Button::OnPointerDown(const PointerData&) {
  if (!IsInteractable()) return;
  TweenManager& tweens = GetWorld().Tweens();
  // The rest size is read only when the button is at rest, not halfway through a spring.
  if (!pressed_ && !tweens.IsTweening(TweenKey(*this))) rest_scale_ = GetTransform().LocalScale();
  pressed_ = true;
  tweens.KillTarget(TweenKey(*this));
  tween::Scale(Owner(), rest_scale_ * pressed_scale, kSquashSeconds)
      .SetUpdate(true)
      .SetTarget(*this);
}

void Button::OnPointerUp(const PointerData&) {
  if (!pressed_) return;
  pressed_ = false;
  GetWorld().Tweens().KillTarget(TweenKey(*this));
  tween::Scale(Owner(), rest_scale_, kSpringSeconds)
      .SetEase(Ease::OutBack)
      .SetUpdate(true)
      .SetTarget(*this);
}

void Button::OnPointerClick(const PointerData&) {
  if (IsInteractable()) Click();
}

void Button::OnDisable() {
  // A button hidden mid-press comes back at its rest size.
  if (pressed_ || GetWorld().Tweens().IsTweening(TweenKey(*this)))
    GetTransform().SetLocalScale(rest_scale_);
  GetWorld().Tweens().KillTarget(TweenKey(*this));
  pressed_ = false;
}

}  // namespace engine
