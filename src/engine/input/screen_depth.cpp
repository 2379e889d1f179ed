#include "engine/input/screen_depth.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace engine {

namespace {
// A ray this close to alongside a plane never meets it within the scene.
constexpr float kParallel = 1e-6f;

// The point on the ray `distance` in front of the camera, measured along its view axis (the ray
// starts on the near plane, not at the eye).
std::optional<Vec3> AtDistance(const Camera& camera, const Ray& ray, float distance) {
  const Vec3 forward = camera.GetTransform().Forward();
  const float along = glm::dot(ray.direction, forward);
  if (along < kParallel) return std::nullopt;
  const float from_eye = glm::dot(ray.origin - camera.GetTransform().Position(), forward);
  return ray.At((distance - from_eye) / along);
}

std::optional<Vec3> Intercept(const Ray& ray, int axis, float at) {
  const float along = ray.direction[axis];
  if (std::abs(along) < kParallel) return std::nullopt;
  const float distance = (at - ray.origin[axis]) / along;
  if (distance < 0) return std::nullopt;
  return ray.At(distance);
}
}  // namespace

std::optional<Vec3> ScreenDepth::Convert(const Vec2& screen) const {
  const Camera* seen_by = camera ? camera.TryGet() : Camera::Main();
  if (!seen_by) return std::nullopt;
  switch (conversion) {
    case Conversion::FixedDistance:
      return AtDistance(*seen_by, seen_by->ScreenPointToRay(screen), distance);
    case Conversion::DepthIntercept:
      return Intercept(seen_by->ScreenPointToRay(screen), 2, distance);
    case Conversion::HeightIntercept:
      return Intercept(seen_by->ScreenPointToRay(screen), 1, distance);
  }
  return std::nullopt;
}

Vec3 ScreenDepth::ConvertDelta(const Vec2& from, const Vec2& to) const {
  const std::optional<Vec3> start = Convert(from);
  const std::optional<Vec3> end = Convert(to);
  if (!start || !end) return Vec3(0);
  return *end - *start;
}

}  // namespace engine
