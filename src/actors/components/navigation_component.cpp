/*
 * Steers the object whenever a caller asks, with no update of its own. MoveByDirection steps the
 * position and then turns through RotateByDirection, which keeps the last heading in
 * targetRotation; SmoothMove leaves the rotation alone.
 */
#include "actors/components/navigation_component.h"

#include "actors/actor.h"
#include "actors/motion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Tovima::Views::Components {

void NavigationComponent::Initialize(Actors::Actor& actor) {
  actor_ = actor;
  targetRotation = GetTransform().Rotation();
}

void NavigationComponent::RotateByDirection(const engine::Vec3& direction, float rotateSpeed,
                                            float deltaTime) {
  if (!IsZero(direction)) targetRotation = LookRotation(direction);
  engine::Transform& transform = GetTransform();
  // At speed 10 a step of 0.02 covers a fifth of the remaining turn.
  transform.SetRotation(
      SlerpClamped(transform.Rotation(), targetRotation, rotateSpeed * deltaTime));
}

void NavigationComponent::MoveByDirection(const engine::Vec3& direction, float moveSpeed,
                                          float rotateSpeed, float deltaTime) {
  engine::Transform& transform = GetTransform();
  // The direction is not normalised, so its length scales the speed: one 0.5 long moves at half of
  // moveSpeed.
  transform.SetPosition(transform.Position() + direction * moveSpeed * deltaTime);
  RotateByDirection(direction, rotateSpeed, deltaTime);
}

void NavigationComponent::SmoothMove(const engine::Vec3& pos, float smoothTime) {
  engine::Transform& transform = GetTransform();
  constexpr float kNoSpeedLimit = -1;
  transform.SetPosition(SmoothDamp(transform.Position(), pos, vel, smoothTime, kNoSpeedLimit,
                                   GetWorld().Time().DeltaTime()));
}

}  // namespace Tovima::Views::Components
