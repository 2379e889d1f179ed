/*
 * Runs a popup's transitions: each calls its Before hook, then a show or hide animation, which
 * ends in a finish step that sets the final look and calls the After hook. Initialized has to come
 * first, because it fills the handles to the canvas, the canvas group and the controller that the
 * rest relies on. Both tweens of a transition carry the popup as their target, which lets the next
 * transition end them together.
 */
#include "foundation/popups/base_popup.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/popups/base_popup_controller.h"

namespace Tovima::UI::Popups {

void BasePopup::Initialized(BasePopupController& popup_controller) {
  canvas = Owner().GetComponent<engine::Canvas>();
  canvasGroup = Owner().GetComponent<engine::CanvasGroup>();
  controller = popup_controller;
  // Alpha and, below, scale start at zero, the look a hidden popup has, so the first show grows
  // from nothing.
  GetCanvasGroup().alpha = 0;
  if (!animatedGroup) {
    engine::GameObject& group = GetWorld().Spawn("AnimateGroup", &Owner(), [](auto& object) {
      object.template AddComponent<engine::RectTransform>().Fill();
    });
    animatedGroup = group;
  }
  animatedGroup->GetTransform().SetLocalScale(engine::Vec3(0));
  // Called last, so an override can already use the canvas, the controller and the animated group.
  AfterInstantiate();
}

engine::Canvas& BasePopup::GetCanvas() const {
  if (!canvas) throw std::logic_error(Owner().Name() + " has no canvas on its own object");
  return *canvas;
}

engine::CanvasGroup& BasePopup::GetCanvasGroup() const {
  if (!canvasGroup) {
    throw std::logic_error(Owner().Name() + " has no canvas group on its own object");
  }
  return *canvasGroup;
}

BasePopupController& BasePopup::Controller() const { return *controller; }

void BasePopup::Show(bool animated, const std::any& data) {
  BeforeShow(data);
  ShowAnimation(animated, &BasePopup::AfterShow);
}

void BasePopup::Resume(bool animated) {
  BeforeResume();
  ShowAnimation(animated, &BasePopup::AfterResumed);
}

void BasePopup::Dismiss(bool animated) {
  BeforeDismiss();
  HideAnimation(animated, &BasePopup::FinishDismiss);
}

void BasePopup::Pause(bool animated) {
  BeforePause();
  HideAnimation(animated, &BasePopup::AfterPause);
}

// Goes through the controller so that the popup also leaves the stack and the one beneath resumes;
// Dismiss alone would do neither.
void BasePopup::Close() { Controller().Dismiss(*this, true); }

void BasePopup::SetOrder(int order) { GetCanvas().sorting_order = order; }

void BasePopup::BeforeDismiss() { engine::log::Info(" Close popup " + Owner().Name()); }

void BasePopup::FinishDismiss() {
  // Only a dismissal deactivates the object, and does so before AfterDismissed runs. A paused
  // popup stays active with alpha and scale at zero.
  Owner().SetActive(false);
  AfterDismissed();
}

void BasePopup::SetLook(float alpha, float scale) {
  GetCanvasGroup().alpha = alpha;
  animatedGroup->GetTransform().SetLocalScale(engine::Vec3(scale));
}

void BasePopup::ShowAnimation(bool animated, void (BasePopup::*completion)()) {
  // Finish whatever transition is running, so its closing hook runs before this one opens.
  GetWorld().Tweens().KillTarget(this, true);
  GetCanvasGroup().interactable = false;
  Owner().SetActive(true);
  const auto finish = [this, completion] {
    // Sets the exact end values, which the path without animation depends on, as no tween runs
    // there.
    SetLook(1, 1);
    GetCanvasGroup().interactable = true;
    (this->*completion)();
  };
  if (animated) {
    Animate(1, duration, ease, finish);
  } else {
    finish();
  }
}

void BasePopup::HideAnimation(bool animated, void (BasePopup::*completion)()) {
  // Must precede the next line: finishing an interrupted show sets interactable to true, and the
  // hide then has to take it back.
  GetWorld().Tweens().KillTarget(this, true);
  GetCanvasGroup().interactable = false;
  const auto finish = [this, completion] {
    SetLook(0, 0);
    (this->*completion)();
  };
  // The fade out takes half the time of the shrink, so the popup is gone before it is small.
  if (animated) {
    // With a duration of 0.2 the fade takes 0.1 seconds and the scale the full 0.2.
    Animate(0, duration * 0.5f, engine::kDefaultEase, finish);
  } else {
    finish();
  }
}

void BasePopup::Animate(float to, float fade_seconds, engine::Ease scale_ease,
                        std::function<void()> finish) {
  engine::CanvasGroup& group = GetCanvasGroup();
  engine::tween::To<float>([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; },
                           to, fade_seconds)
      .SetUpdate(true)
      .SetTarget(*this);
  // The finish step hangs on the scale tween because it runs the full duration, and the fade is
  // never longer. Unscaled time lets a popup open and close even while game time stands still.
  engine::tween::Scale(*animatedGroup, to, duration)
      .SetEase(scale_ease)
      .SetUpdate(true)
      .SetTarget(*this)
      .OnComplete(std::move(finish));
}

}  // namespace Tovima::UI::Popups
