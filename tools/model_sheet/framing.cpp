#include "model_sheet/framing.h"

#include <algorithm>
#include <cmath>

namespace model_sheet {

namespace {

// Looking down a little, and a little from the viewer's right, as a player sees the table.
constexpr float kPitchDegrees = 18;
constexpr float kYawDegrees = -12;
// The share of the picture's half-width or half-height the model may take.
constexpr float kFill = 0.84f;
constexpr float kSmallest = 1e-3f;  // an empty or flat model still gets a distance
// The game's cameras: their vertical angle, and the screen height they fill.
constexpr float kGameFieldOfView = 60;
constexpr float kGameScreenPixels = 1920;

// From the target toward the camera: a model faces +z.
engine::Vec3 TowardCamera() {
  const float pitch = glm::radians(kPitchDegrees);
  const float yaw = glm::radians(kYawDegrees);
  return {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

}  // namespace

CameraPlacement FromDistance(const engine::Bounds& box, float distance) {
  return {box.Center() + TowardCamera() * distance, box.Center()};
}

float GameLensFor(float pixels_high) {
  const float half = std::tan(glm::radians(kGameFieldOfView) * 0.5f);
  return glm::degrees(2 * std::atan(half * pixels_high / kGameScreenPixels));
}

CameraPlacement FrameBox(const engine::Bounds& box, float aspect, float field_of_view) {
  const engine::Vec3 back = TowardCamera();
  const engine::Vec3 forward = -back;
  const engine::Vec3 right = glm::normalize(glm::cross(engine::Vec3(0, 1, 0), forward));
  const engine::Vec3 up = glm::cross(forward, right);

  const float tan_vertical = std::tan(glm::radians(field_of_view) * 0.5f) * kFill;
  const float tan_horizontal = tan_vertical * aspect;
  const engine::Vec3 center = box.Center();
  float distance = kSmallest;
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vec3 point{(corner & 1) ? box.max.x : box.min.x,
                             (corner & 2) ? box.max.y : box.min.y,
                             (corner & 4) ? box.max.z : box.min.z};
    const engine::Vec3 offset = point - center;
    // The corner is in view when its sideways offset over its depth is within the half-angle.
    const float depth = glm::dot(offset, forward);
    distance = std::max({distance, std::abs(glm::dot(offset, right)) / tan_horizontal - depth,
                         std::abs(glm::dot(offset, up)) / tan_vertical - depth});
  }
  return {center + back * distance, center};
}

}  // namespace model_sheet
