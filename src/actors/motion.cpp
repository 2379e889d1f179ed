#include "actors/motion.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace Tovima::Views {

namespace {
// Below this a smoothing time would divide by nothing.
constexpr float kShortestSmoothTime = 1e-4f;
// Lengths whose product is below this give no angle.
constexpr float kNoAngle = 1e-15f;
// The terms of the series that stands in for e^-x in the smoothing step.
constexpr float kSecondOrder = 0.48f;
constexpr float kThirdOrder = 0.235f;
}  // namespace

bool IsZero(const engine::Vec3& vector) {
  return glm::dot(vector, vector) < kZeroLength * kZeroLength;
}

engine::Vec3 SmoothDamp(const engine::Vec3& current, const engine::Vec3& target,
                        engine::Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(kShortestSmoothTime, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + kSecondOrder * x * x + kThirdOrder * x * x * x);
  engine::Vec3 change = current - target;
  if (maxSpeed >= 0) {
    const float longest = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (length > longest && length > 0) change *= longest / length;
  }
  const engine::Vec3 goal = current - change;
  const engine::Vec3 step = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * step) * decay;
  engine::Vec3 output = goal + (change + step) * decay;
  // Never past the target: arriving there stops the motion.
  if (glm::dot(target - current, output - target) > 0) {
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : engine::Vec3(0);
  }
  return output;
}

engine::Quat LookRotation(const engine::Vec3& forward, const engine::Vec3& up) {
  const engine::Vec3 along = glm::normalize(forward);
  // Looking straight along the up direction leaves the roll open: take forward as up instead.
  const engine::Vec3 side = glm::cross(up, along);
  const engine::Vec3 usable_up =
      glm::dot(side, side) < kZeroLength * kZeroLength ? engine::kForward : up;
  return glm::quatLookAtLH(along, usable_up);
}

engine::Quat SlerpClamped(const engine::Quat& from, const engine::Quat& to, float fraction) {
  return glm::normalize(glm::slerp(from, to, std::clamp(fraction, 0.0f, 1.0f)));
}

float UnsignedAngle(const engine::Vec3& from, const engine::Vec3& to) {
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths < kNoAngle) return 0;
  const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

engine::Vec3 ClosestPoint(const engine::BoxCollider& box, const engine::Vec3& point) {
  const engine::Transform& transform = box.GetTransform();
  const engine::Vec3 local = transform.InverseTransformPoint(point);
  const engine::Vec3 half = box.size * 0.5f;
  const engine::Vec3 inside = glm::clamp(local, box.center - half, box.center + half);
  return transform.TransformPoint(inside);
}

}  // namespace Tovima::Views
