// The pages of a swiper and their labels (a dot, a title). Each page knows where the swiper's
// list stands when it is in view; the hooks are empty for pages and labels that derive from
// these.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace Quillary::UI::SwipeUI {

class BasePage : public engine::Behaviour<BasePage> {
 public:
  // The swiper's normalised position (0 to 1 on each axis) with this page in view.
  const engine::Vec2& Position() const { return position; }
  void SetPosition(const engine::Vec2& value) { position = value; }

  virtual void OnBeginShow() {}
  virtual void OnBeginDismiss() {}

 private:
  engine::Vec2 position{0, 0};
};

class BasePageLabel : public engine::Behaviour<BasePageLabel> {
 public:
  virtual void OnBeginShow() {}
  virtual void OnBeginDismiss() {}
};

}  // namespace Quillary::UI::SwipeUI
