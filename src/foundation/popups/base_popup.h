// The base of every screen: four transitions (show, dismiss, pause, resume), the short fade and
// scale that carry them, and nine hooks through which each screen reacts. The popup stack
// decides when a transition happens; this class decides how it looks and the order of hooks.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

#include <any>
#include <functional>

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Tovima::UI::Popups {

class BasePopupController;

class BasePopup : public engine::Component {
 public:
  engine::Handle<engine::GameObject> animatedGroup;
  float duration = 0.2f;
  engine::Ease ease = engine::Ease::OutBack;

  // Called once by the stack that registers the popup.
  void Initialized(BasePopupController& controller);

  // Only the stack calls these four; everything else goes through the stack.
  void Show(bool animated, const std::any& data = {});
  void Resume(bool animated);
  void Dismiss(bool animated);
  void Pause(bool animated);

  // Asks the stack to dismiss this popup, animated: a popup's own buttons close it this way.
  void Close();
  void SetOrder(int order);

  engine::Canvas& GetCanvas() const;
  engine::CanvasGroup& GetCanvasGroup() const;
  BasePopupController& Controller() const;
  // Whether this is the home popup, which the stack remembers at initialisation.
  virtual bool IsMainPopup() const { return false; }

 protected:
  virtual void AfterInstantiate() {}
  virtual void BeforeShow(const std::any& data) { (void)data; }
  virtual void AfterShow() {}
  // Writes " Close popup " and the object's name; overrides that want the line call this.
  virtual void BeforeDismiss();
  virtual void AfterDismissed() {}
  virtual void BeforePause() {}
  virtual void AfterPause() {}
  virtual void BeforeResume() {}
  virtual void AfterResumed() {}

 private:
  void ShowAnimation(bool animated, void (BasePopup::*completion)());
  void HideAnimation(bool animated, void (BasePopup::*completion)());
  // Fades the popup to `to` and scales its animated group to it, on unscaled time.
  void Animate(float to, float fade_seconds, engine::Ease scale_ease, std::function<void()> finish);
  void FinishDismiss();
  void SetLook(float alpha, float scale);

  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<BasePopupController> controller;
};

}  // namespace Tovima::UI::Popups
