// The small pieces of motion maths the actors steer with: critically damped smoothing toward a
// point, turning to face a direction, and where an area's box lies closest to a point.
#pragma once

#include "engine/math/types.h"

namespace engine {
class BoxCollider;
}

namespace Tovima::Views {

// Vectors shorter than this count as no direction at all.
inline constexpr float kZeroLength = 1e-5f;

bool IsZero(const engine::Vec3& vector);

// One step of critically damped smoothing from `current` toward `target`, reaching it in about
// `smoothTime` seconds without overshooting. `velocity` carries the motion from one step to the
// next; `maxSpeed` caps it (a negative value: no cap).
engine::Vec3 SmoothDamp(const engine::Vec3& current, const engine::Vec3& target,
                        engine::Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

// The rotation whose forward runs along `forward`, its up as near `up` as it can be.
engine::Quat LookRotation(const engine::Vec3& forward, const engine::Vec3& up = engine::kUp);

// Spherical interpolation with the fraction held within 0 and 1.
engine::Quat SlerpClamped(const engine::Quat& from, const engine::Quat& to, float fraction);

// The angle between two directions in degrees, 0 to 180; 0 when either has no length.
float UnsignedAngle(const engine::Vec3& from, const engine::Vec3& to);

// The point of the box (in the world, through its object's transform) closest to `point`.
engine::Vec3 ClosestPoint(const engine::BoxCollider& box, const engine::Vec3& point);

}  // namespace Tovima::Views
