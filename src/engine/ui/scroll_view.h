// A scrolling list or panel. A drag moves the content within the viewport, a flick goes on and
// slows down, and the content stops at the viewport's edges (no spring past them). What lies
// below the viewport is clipped to it, in drawing and in hit tests, by the canvas system.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollView : public Behaviour<ScrollView>, public PointerHandler {
 public:
  // Moves by its anchored position; a child of the viewport.
  Handle<RectTransform> content;
  // Empty: the scroll view's own rectangle.
  Handle<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // The share of its speed a flick keeps after a second.
  float deceleration_rate = 0.135f;
  // Canvas units a second, in the content's parent's space.
  Vec2 velocity{0, 0};

  // A flick slower than this, in canvas units a second, stops.
  static constexpr float kStopSpeed = 1;

  RectTransform& Viewport() const;
  bool IsDragging() const { return dragging_; }
  // 0 to 1 along each axis: 0 shows the left or bottom end, 1 the right or top end. 0 where
  // the content fits.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(const Vec2& position);

  bool HandlesDrag() const override { return true; }
  void OnPotentialDrag(const PointerData&) override;
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  // Both in the space of the content's parent, where the anchored position moves it.
  Rect ContentBounds() const;
  Rect ViewBounds() const;
  Vec2 ToContentParent(const Vec2& canvas_point) const;
  Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
  // Moves the content back within the viewport; answers the correction made.
  Vec2 Clamp();

  bool dragging_ = false;
  int drag_finger_ = 0;  // a second finger on the list does not take it over
  Vec2 drag_start_content_{0, 0};
  Vec2 drag_start_pointer_{0, 0};
  Vec2 last_content_{0, 0};
};

}  // namespace engine
