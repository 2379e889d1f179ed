/*
 * Computes a rectangle from its anchors, pivot and size_delta on each call, with no cached result.
 * The size and the pivot's place both derive from the parent's rectangle, which LocalRect and
 * AnchoredPivot look up and the Within variants take as an argument. A root ignores its anchors
 * and uses the size it was given. World corners and hit tests go through the transform's matrix
 * instead, so they follow scale and rotation.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Below this the rectangle is squashed flat (a popup scaled to 0) and nothing falls within it.
constexpr float kFlatDeterminant = 1e-8f;

Vec2 Lerp(const Vec2& from, const Vec2& to, const Vec2& t) { return from + (to - from) * t; }
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* found = object.GetComponent<RectTransform>()) return *found;
  return object.AddComponent<RectTransform>();
}

void RectTransform::Fill() {
  anchor_min = {0, 0};
  anchor_max = {1, 1};
  anchored_position = {0, 0};
  size_delta = {0, 0};
}

void RectTransform::Place(const Vec2& anchor, const Vec2& position, const Vec2& size) {
  anchor_min = anchor;
  anchor_max = anchor;
  anchored_position = position;
  size_delta = size;
}

Rect RectTransform::ParentRect() const {
  const GameObject* parent = Owner().Parent();
  const RectTransform* above = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return above ? above->LocalRect() : Rect{};
}

Rect RectTransform::LocalRect() const { return LocalRectWithin(is_root_ ? Rect{} : ParentRect()); }

Rect RectTransform::LocalRectWithin(const Rect& parent) const {
  // A parent 400 wide with anchors at 0.25 and 0.75 and a size_delta of 20 gives 400 * 0.5 + 20 =
  // 220; a pivot of 0.5 then puts the left edge at -110.
  const Vec2 size = is_root_ ? root_size_ : parent.size * (anchor_max - anchor_min) + size_delta;
  return {-pivot * size, size};
}

Vec2 RectTransform::AnchoredPivot() const {
  return AnchoredPivotWithin(is_root_ ? Rect{} : ParentRect());
}

Vec2 RectTransform::AnchoredPivotWithin(const Rect& parent) const {
  // Puts the root's lower left corner at the canvas origin.
  if (is_root_) return pivot * root_size_;
  return parent.min + parent.size * Lerp(anchor_min, anchor_max, pivot) + anchored_position;
}

Rect RectTransform::ApplyLayoutWithin(const Rect& parent) {
  Transform& transform = GetTransform();
  const Vec2 at = AnchoredPivotWithin(parent);
  const Vec3& now = transform.LocalPosition();
  // Writes only on a change, so a layout at rest leaves the transform untouched.
  if (now.x != at.x || now.y != at.y) transform.SetLocalPosition({at.x, at.y, now.z});
  return LocalRectWithin(parent);
}

void RectTransform::SetSizeAlong(int axis, float size) {
  // The part of the size the anchors supply: under a parent 300 long with anchors 0 and 1, a
  // wanted size of 120 stores -180.
  const float stretched = ParentRect().size[axis] * (anchor_max[axis] - anchor_min[axis]);
  size_delta[axis] = size - stretched;
}

void RectTransform::WorldCorners(Vec3 corners[4]) const {
  const Rect rect = LocalRect();
  const Vec2 max = rect.Max();
  const Mat4& world = GetTransform().LocalToWorld();
  const Vec2 local[4] = {rect.min, {rect.min.x, max.y}, max, {max.x, rect.min.y}};
  for (int i = 0; i < 4; ++i) corners[i] = Vec3(world * Vec4(local[i], 0, 1));
}

Vec2 RectTransform::RestingCanvasPoint() const {
  Vec2 point = AnchoredPivot();
  for (const GameObject* up = Owner().Parent(); up; up = up->Parent()) {
    const auto* rect = up->GetComponent<RectTransform>();
    if (!rect) break;
    // Adds up pivots without any scale or rotation, up to the first ancestor that has no
    // rectangle.
    point += rect->AnchoredPivot();
  }
  return point;
}

Rect RectTransform::CanvasBounds() const {
  Vec3 corners[4];
  WorldCorners(corners);
  // Starts from a real corner, since starting from zero would stretch the bounds to the origin.
  Vec2 low(corners[0]);
  Vec2 high(corners[0]);
  for (const Vec3& corner : corners) {
    low = glm::min(low, Vec2(corner));
    high = glm::max(high, Vec2(corner));
  }
  return {low, high - low};
}

bool RectTransform::ContainsCanvasPoint(const Vec2& point) const {
  // The canvas is flat: undo the x-y part of the world matrix by hand, so a rectangle scaled to
  // nothing contains nothing instead of dividing by zero.
  const Mat4& world = GetTransform().LocalToWorld();
  const Vec2 x_axis(world[0]);
  const Vec2 y_axis(world[1]);
  const Vec2 origin(world[3]);
  const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  if (std::abs(determinant) < kFlatDeterminant) return false;
  const Vec2 offset = point - origin;
  // Inverts the 2x2 matrix: with axes (2, 0) and (0, 2) the determinant is 4, and an offset of
  // (10, 4) becomes the local point (5, 2).
  const Vec2 local{(offset.x * y_axis.y - offset.y * y_axis.x) / determinant,
                   (x_axis.x * offset.y - x_axis.y * offset.x) / determinant};
  return LocalRect().Contains(local);
}

}  // namespace engine
