// What a component implements to be told about the pointer on the canvas. The canvas hands
// each press to the topmost graphic under it that catches the pointer, and from there to the
// nearest object above it with a handler.
#pragma once

#include "engine/math/types.h"

namespace engine {

struct PointerData {
  int finger_id = 0;
  Vec2 screen_position{0, 0};  // pixels from the lower left
  Vec2 canvas_position{0, 0};  // canvas units
  Vec2 canvas_delta{0, 0};     // since the last event, canvas units
  Vec2 press_canvas_position{0, 0};
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerData&) {}
  virtual void OnPointerUp(const PointerData&) {}
  // A press and release on the same handler, without a drag in between.
  virtual void OnPointerClick(const PointerData&) {}
  virtual void OnPointerEnter(const PointerData&) {}
  virtual void OnPointerExit(const PointerData&) {}
  // Whether this handler takes drags (then a drag goes to it rather than ending the click).
  virtual bool HandlesDrag() const { return false; }
  // A press began on or below this drag handler: a drag may follow (a moving list stops here).
  virtual void OnPotentialDrag(const PointerData&) {}
  virtual void OnBeginDrag(const PointerData&) {}
  virtual void OnDrag(const PointerData&) {}
  virtual void OnEndDrag(const PointerData&) {}
};

}  // namespace engine
