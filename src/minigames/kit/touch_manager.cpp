/*
 * Turns the primary pointer into a drag of one "Fruit" object. Each frame DragStepOf picks a step
 * from the button and from whether something is held; Update then grabs, moves or lets go. TryGrab
 * fixes the plane and the offset that the following Drag calls rely on, so it must come first.
 * FollowDrag offers the same steps to games that bring their own handlers.
 */
#include "minigames/kit/touch_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "minigames/kit/camera_manager.h"

#include <cmath>

namespace {
constexpr int kPrimaryButton = 0;
// Rays this close to the plane meet it so far off (or, by rounding, anywhere) that the prop
// would leap away; they count as running along it.
constexpr float kParallel = 1e-4f;
// Every prop slides on a plane of this slant through its own starting point.
const engine::Vec3 kPlaneNormal = glm::normalize(engine::Vec3(1, 1, 1));
}  // namespace

DragPlane DragPlane::Through(const engine::Vec3& normal, const engine::Vec3& point) {
  const engine::Vec3 unit = glm::normalize(normal);
  // Points p of the plane satisfy dot(normal, p) + distance = 0, so with normal (0, 1, 0) through
  // (0, 2, 0) the distance is -2. Raycast depends on this sign.
  return {unit, -glm::dot(unit, point)};
}

std::optional<float> DragPlane::Raycast(const engine::Ray& ray) const {
  const float along = glm::dot(ray.direction, normal);
  if (std::abs(along) < kParallel) return std::nullopt;
  // For that plane, a ray from (0, 5, 0) pointing straight down has along -1 and enters at -(5 -
  // 2) / -1 = 3. The direction must be of unit length for the result to be a distance.
  const float enter = -(glm::dot(ray.origin, normal) + distance) / along;
  if (enter <= 0) return std::nullopt;
  return enter;
}

engine::Ray ClipRay(const engine::Camera& camera, const engine::Vec2& pointer) {
  const engine::Vec3 near_point = camera.ScreenToWorldPoint({pointer, camera.near_clip});
  const engine::Vec3 far_point = camera.ScreenToWorldPoint({pointer, camera.far_clip});
  return engine::Ray{near_point, glm::normalize(far_point - near_point)};
}

DragStep DragStepOf(const engine::Input& input, bool holding) {
  // A press is tested before holding, so it also counts as a press while something is still held.
  if (input.GetMouseButtonDown(kPrimaryButton)) return DragStep::Press;
  if (!holding) return DragStep::None;
  // Release is read from the button no longer being down, not from a separate event for letting
  // go.
  return input.GetMouseButton(kPrimaryButton) ? DragStep::Hold : DragStep::Release;
}

void FollowDrag(const engine::Input& input, bool holding, const DragHandlers& handlers) {
  switch (DragStepOf(input, holding)) {
    case DragStep::Press:
      handlers.press(input.MousePosition());
      break;
    case DragStep::Hold:
      handlers.hold(input.MousePosition());
      break;
    case DragStep::Release:
      handlers.release();
      break;
    case DragStep::None:
      break;
  }
}

engine::GameObject* FruitUnder(engine::World& world, const engine::Ray& ray) {
  const auto hit = engine::PhysicsWorld::Of(world).Raycast(ray);
  // Only the ray's first hit counts: an object with another tag in front of a fruit blocks the
  // grab.
  if (!hit || !hit->Object().CompareTag("Fruit")) return nullptr;
  return &hit->Object();
}

std::optional<engine::Ray> TouchManager::GenerateMouseRay() const {
  const engine::Camera* camera = CameraManager::Instance().Current();
  if (!camera) return std::nullopt;
  return ClipRay(*camera, GetWorld().GetInput().MousePosition());
}

void TouchManager::Update() {
  const engine::Input& input = GetWorld().GetInput();
  const engine::Camera* camera = CameraManager::Instance().Current();
  switch (DragStepOf(input, static_cast<bool>(_obj))) {
    case DragStep::Press:
      if (camera) TryGrab(*camera, input.MousePosition());
      break;
    case DragStep::Hold:
      if (camera) Drag(*camera, input.MousePosition());
      break;
    case DragStep::Release:
      _obj.Reset();  // the drag ends where the object is
      break;
    case DragStep::None:
      break;
  }
}

void TouchManager::TryGrab(const engine::Camera& camera, const engine::Vec2& pointer) {
  const std::optional<engine::Ray> ray = GenerateMouseRay();
  if (!ray) return;
  engine::GameObject* hit = FruitUnder(GetWorld(), *ray);
  if (!hit) return;
  _obj = *hit;
  const engine::Vec3 position = _obj->GetTransform().Position();
  _plane = DragPlane::Through(kPlaneNormal, position);
  // The object is picked with the clip ray, but the offset is measured on the same kind of ray
  // that Drag uses, so a pointer that has not moved leaves the object where it was.
  const engine::Ray through = camera.ScreenPointToRay(pointer);
  // A pointer ray along the plane grabs at the ray's origin, keeping the offset finite.
  _m0 = position - through.At(_plane.Raycast(through).value_or(0));
}

void TouchManager::Drag(const engine::Camera& camera, const engine::Vec2& pointer) {
  const engine::Ray ray = camera.ScreenPointToRay(pointer);
  // When the ray does not meet the plane, the object keeps its last position and the drag goes on.
  if (const auto enter = _plane.Raycast(ray)) {
    _obj->GetTransform().SetPosition(ray.At(*enter) + _m0);
  }
}
