/*
 * Maps the nine anchor names to points in a parent's unit square and back, and carries a position
 * between two canvas views by way of the screen. PointOf is the one table behind all three anchor
 * functions, so a corner that was set reads back as itself. The conversion turns a world position
 * into a screen point, then into a ray, and meets the target plane with it; no state is kept
 * between calls.
 */
#include "foundation/core/rect_transform_utils.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace Tovima::Utils {

namespace {
// Compared with a squared distance, so two points count as equal when they lie less than about
// 0.00001 apart.
constexpr float kSamePoint = 9.9999994e-11f;
// Without a camera a ray starts this far in front of the canvas and looks along it.
constexpr float kCanvasRayBack = 100;
constexpr float kParallel = 1e-6f;

std::optional<engine::Vec2> PointOf(TextAnchor corner) {
  switch (corner) {
    case TextAnchor::UpperLeft:
      return engine::Vec2(0, 1);
    case TextAnchor::UpperCenter:
      return engine::Vec2(0.5f, 1);
    case TextAnchor::UpperRight:
      return engine::Vec2(1, 1);
    case TextAnchor::MiddleLeft:
      return engine::Vec2(0, 0.5f);
    case TextAnchor::MiddleCenter:
      return engine::Vec2(0.5f, 0.5f);
    case TextAnchor::MiddleRight:
      return engine::Vec2(1, 0.5f);
    case TextAnchor::LowerLeft:
      return engine::Vec2(0, 0);
    case TextAnchor::LowerCenter:
      return engine::Vec2(0.5f, 0);
    case TextAnchor::LowerRight:
      return engine::Vec2(1, 0);
  }
  // Reached by a number cast to TextAnchor that is none of the nine; each caller chooses its own
  // answer to that.
  return std::nullopt;
}

bool Same(const engine::Vec2& a, const engine::Vec2& b) {
  const engine::Vec2 apart = a - b;
  return glm::dot(apart, apart) < kSamePoint;
}

float UnitsPerPixel() {
  return engine::Canvas::UnitsPerPixel(engine::World::Current().GetInput().ScreenSize());
}

// Without a camera z is dropped and x and y are divided by the scale that RayThrough multiplies
// by, so the two undo each other: at 0.5 units per pixel, x = 100 becomes pixel 200 and comes back
// as 100.
engine::Vec2 ScreenPointOf(const engine::Vec3& world, const engine::Camera* camera) {
  if (camera) return engine::Vec2(camera->WorldToScreenPoint(world));
  return engine::Vec2(world) / UnitsPerPixel();
}

engine::Ray RayThrough(const engine::Vec2& screen, const engine::Camera* camera) {
  if (camera) return camera->ScreenPointToRay(screen);
  return {engine::Vec3(screen * UnitsPerPixel(), -kCanvasRayBack), engine::kForward};
}

// Below the lower limit takes the lower one, else above the upper the upper one: a piece wider
// than the screen thus sticks to its lower limit.
float Limit(float value, float half_room) {
  if (value < -half_room) return -half_room;
  if (value > half_room) return half_room;
  return value;
}
}  // namespace

void RectTransformUtils::SetAnchorCorner(engine::RectTransform& rTrans, TextAnchor corner) {
  const auto point = PointOf(corner);
  if (!point) return;
  rTrans.anchor_min = *point;
  rTrans.anchor_max = *point;
}

TextAnchor RectTransformUtils::GetAnchorCorner(const engine::RectTransform& rTrans) {
  // MiddleCenter is left out because it is the fallback below. Each entry must be one of the nine,
  // since PointOf's result is dereferenced unchecked.
  constexpr std::array kSearchOrder = {
      TextAnchor::LowerCenter, TextAnchor::LowerLeft,   TextAnchor::LowerRight,
      TextAnchor::MiddleLeft,  TextAnchor::MiddleRight, TextAnchor::UpperCenter,
      TextAnchor::UpperLeft,   TextAnchor::UpperRight,
  };
  for (TextAnchor corner : kSearchOrder) {
    const engine::Vec2 point = *PointOf(corner);
    // Both anchors must match: a rectangle stretched from (0, 0) to (1, 1) fits no entry and reads
    // as MiddleCenter.
    if (Same(rTrans.anchor_min, point) && Same(rTrans.anchor_max, point)) return corner;
  }
  return TextAnchor::MiddleCenter;
}

engine::Vec2 RectTransformUtils::GetAnchorMinMaxByCorner(TextAnchor corner) {
  return PointOf(corner).value_or(engine::Vec2(0.5f, 0.5f));
}

engine::Vec3 RectTransformUtils::ConvertPositionBetweenTwoRectTransform(
    const engine::RectTransform& from, const engine::Camera* fromCam,
    const engine::RectTransform& to, const engine::Camera* toCam) {
  const engine::Vec2 screen = ScreenPointOf(from.GetTransform().Position(), fromCam);
  const engine::Ray ray = RayThrough(screen, toCam);
  // The normal's sign does not matter: it appears in both the numerator and the divisor of the
  // distance and cancels out.
  const engine::Vec3 normal = to.GetTransform().Rotation() * -engine::kForward;
  const float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) < kParallel) return {0, 0, 0};
  const float distance = glm::dot(to.GetTransform().Position() - ray.origin, normal) / facing;
  if (distance < 0) return {0, 0, 0};  // the plane is behind the view
  return ray.At(distance);
}

engine::Vec3 RectTransformUtils::KeepFullyOnScreen(const engine::RectTransform& rTrans,
                                                   const engine::RectTransform& rTransCanvas,
                                                   const engine::Vec3& newPos) {
  // Half the size difference is how far the piece may move either way from zero: a 200 wide piece
  // on a 1000 wide canvas gets x from -400 to 400. This fits positions measured from the canvas
  // centre to the piece's middle.
  const engine::Vec2 room = (rTransCanvas.size_delta - rTrans.size_delta) * 0.5f;
  return {Limit(newPos.x, room.x), Limit(newPos.y, room.y), newPos.z};
}

}  // namespace Tovima::Utils
