/*
 * Scrolls by changing the content's anchored_position, with all limits worked out in the space of
 * the content's parent. The drag handlers set the position directly from the finger, while
 * LateUpdate measures the resulting speed and, after release, carries the flick on. Clamp is the
 * shared step that keeps the content against the viewport's edges. One finger owns a drag from
 * OnBeginDrag until its own OnEndDrag or until the view is disabled.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// How fast the measured speed of a drag follows the finger, per second.
constexpr float kVelocityFollow = 10;
// Rounding left by an earlier correction is not a new collision with the edge.
constexpr float kEdgeSlack = 1e-3f;

bool Finite(const Vec2& value) { return std::isfinite(value.x) && std::isfinite(value.y); }
}  // namespace

RectTransform& ScrollView::Viewport() const {
  return viewport ? *viewport : RectTransform::Of(Owner());
}

Rect ScrollView::ContentBounds() const {
  const Rect local = content->LocalRect();
  // Uses the anchors rather than the transform, so a move made this frame counts before the next
  // layout pass.
  return {content->AnchoredPivot() + local.min, local.size};
}

Rect ScrollView::ViewBounds() const {
  const RectTransform& view = Viewport();
  const GameObject* parent = content->Owner().Parent();
  // A direct child already shares the viewport's space, so no matrices are needed.
  if (parent == &view.Owner()) return view.LocalRect();
  Vec3 corners[4];
  view.WorldCorners(corners);
  // Otherwise takes the box around the four converted corners, which still covers the viewport
  // when it is rotated.
  Vec2 low(ToContentParent(Vec2(corners[0])));
  Vec2 high = low;
  for (const Vec3& corner : corners) {
    const Vec2 at = ToContentParent(Vec2(corner));
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  return {low, high - low};
}

Vec2 ScrollView::ToContentParent(const Vec2& canvas_point) const {
  const GameObject* parent = content->Owner().Parent();
  if (!parent) return canvas_point;
  return Vec2(parent->GetTransform().InverseTransformPoint(Vec3(canvas_point, 0)));
}

Vec2 ScrollView::Clamp() {
  if (!content) return {0, 0};
  const Rect shown = ContentBounds();
  const Rect view = ViewBounds();
  Vec2 correction{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    const float low = shown.min[axis];
    const float high = shown.Max()[axis];
    if (shown.size[axis] <= view.size[axis]) {
      // Content that fits rests at the start of the list: its top, or its left.
      const float offset = axis == 1 ? view.Max()[axis] - high : view.min[axis] - low;
      if (std::abs(offset) > kEdgeSlack) correction[axis] = offset;
    } else if (low > view.min[axis] + kEdgeSlack) {
      // Content 500 tall whose lower edge is at 20 in a view from 0 to 200 moves by -20, closing
      // the gap below it.
      correction[axis] = view.min[axis] - low;
    } else if (high < view.Max()[axis] - kEdgeSlack) {
      correction[axis] = view.Max()[axis] - high;
    }
  }
  // A NaN or infinity added to the anchored position would stay there for good.
  if (!Finite(correction)) return {0, 0};
  content->anchored_position += correction;
  return correction;
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {0, 0};
  const Rect shown = ContentBounds();
  const Rect view = ViewBounds();
  Vec2 position{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = shown.size[axis] - view.size[axis];
    // Content from -300 to 200 in a view from 0 to 200 hides 300, so the position is 300 / 300 =
    // 1, the top or right end.
    if (hidden > 0) position[axis] = (view.min[axis] - shown.min[axis]) / hidden;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(const Vec2& position) {
  if (!content) return;
  const Rect shown = ContentBounds();
  const Rect view = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = shown.size[axis] - view.size[axis];
    if (hidden <= 0) continue;
    const float wanted_min = view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * hidden;
    // Moves by a difference, so it holds whatever the content's anchors and pivot are.
    content->anchored_position[axis] += wanted_min - shown.min[axis];
  }
  velocity = {0, 0};
}

void ScrollView::OnPotentialDrag(const PointerData&) { velocity = {0, 0}; }

void ScrollView::OnBeginDrag(const PointerData& pointer) {
  if (!content || dragging_) return;
  dragging_ = true;
  drag_finger_ = pointer.finger_id;
  drag_start_content_ = content->anchored_position;
  // From where the press began, so the content stays under the finger.
  drag_start_pointer_ = ToContentParent(pointer.press_canvas_position);
}

void ScrollView::OnDrag(const PointerData& pointer) {
  if (!dragging_ || pointer.finger_id != drag_finger_ || !content) return;
  // Measured from the press rather than summed event by event, so clamping at an edge builds up no
  // drift between finger and content.
  const Vec2 moved = ToContentParent(pointer.canvas_position) - drag_start_pointer_;
  if (!Finite(moved)) return;
  content->anchored_position = drag_start_content_ + moved * Axes();
  Clamp();
}

void ScrollView::OnEndDrag(const PointerData& pointer) {
  if (pointer.finger_id != drag_finger_) return;
  dragging_ = false;
  if (!inertia) velocity = {0, 0};
}

void ScrollView::LateUpdate() {
  if (!content) return;
  const float step = GetWorld().Time().UnscaledDeltaTime();
  // Without elapsed time there is no speed to measure, and the division below needs a positive
  // step.
  if (step <= 0) return;
  if (dragging_) {
    const Vec2 measured = (content->anchored_position - last_content_) / step;
    // Smooths out jitter: a step of 0.02 closes a fifth of the gap to the measured speed. The cap
    // at 1 keeps a long frame from overshooting it.
    velocity += (measured - velocity) * std::min(1.0f, step * kVelocityFollow);
  } else if (inertia && velocity != Vec2(0)) {
    // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 falls to
    // 135 after one second, however many steps that took.
    velocity *= std::pow(deceleration_rate, step);
    if (glm::length(velocity) < kStopSpeed) velocity = {0, 0};
    content->anchored_position += velocity * Axes() * step;
  } else if (!inertia) {
    velocity = {0, 0};
  }
  if (!dragging_) {
    // Content that hit an edge stops there; content that shrank comes back into view.
    const Vec2 correction = Clamp();
    for (int axis = 0; axis < 2; ++axis) {
      // Stops only the axis that was corrected; the other one goes on.
      if (correction[axis] != 0) velocity[axis] = 0;
    }
  }
  // Recorded after clamping and also while idle, so the first measurement of a drag covers just
  // that frame's movement.
  last_content_ = content->anchored_position;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity = {0, 0};
}

void ScrollView::OnCloned(const CloneMap& map) {
  map.Remap(content);
  map.Remap(viewport);
}

}  // namespace engine
