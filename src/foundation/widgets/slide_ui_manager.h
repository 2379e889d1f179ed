// A panel that slides sideways one page at a time. It starts on its highest page and can slide
// down to page 1 and back; each slide moves the panel by one step from where the last one put
// it, starting from the origin rather than from the panel's authored place.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <cstdint>

namespace engine {
class RectTransform;
}

namespace Tovima::UI {

class SlideUIManager : public engine::Behaviour<SlideUIManager> {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  // The panel that slides.
  engine::Handle<engine::RectTransform> Box;
  // The width of one step, in canvas units.
  int32_t LenghToSlide = 0;
  // The current page, from 1.
  int32_t i = 1;

  void Start() override;
  // One page down, towards page 1.
  void SlideToRight();
  // One page up, towards the highest page.
  void SlideToLeft();

  int32_t HighestPage() const { return j; }
  const engine::Vec2& Target() const { return vector; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Slide();

  int32_t j = 1;
  engine::Vec2 vector{0, 0};
};

}  // namespace Tovima::UI
