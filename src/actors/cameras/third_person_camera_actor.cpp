/*
 * After the frame's updates, a rig with a target and all its parts glides to the target, then
 * turns toward the lock-on points. The order matters: AutoLockOn works from the rig's new
 * position, and the pitch is measured in the rig's frame after the yaw has turned it. Yaw is
 * written to the rig itself and pitch to the pivot.
 */
#include "actors/cameras/third_person_camera_actor.h"

#include "actors/motion.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <string>

namespace Tovima::Views::Actors {

namespace {
constexpr float kNoSpeedLimit = -1;

engine::Vec3 PositionOf(const engine::Handle<engine::GameObject>& object) {
  return object->GetTransform().Position();
}
}  // namespace

void ThirdPersonCameraActor::SetTarget(engine::GameObject* followed) { target = followed; }

void ThirdPersonCameraActor::SetLockOn(engine::GameObject* first, engine::GameObject* second) {
  lockOn0 = first;
  lockOn1 = second;
}

bool ThirdPersonCameraActor::ReadyToTurn() {
  std::string missing;
  const auto note = [&missing](const engine::Handle<engine::GameObject>& part, const char* name) {
    if (part) return;
    // Two gaps read as "camera, lockOn1" in a single log line.
    missing += missing.empty() ? name : std::string(", ") + name;
  };
  note(camera, "camera");
  note(pivot, "pivot");
  note(lockOn0, "lockOn0");
  note(lockOn1, "lockOn1");
  if (missing.empty()) {
    reportedMissing = false;  // a part that goes later is said again
    return true;
  }
  if (!reportedMissing) {
    engine::log::Error("The third-person camera {} has a target but no {}", Owner().Path(),
                       missing);
    reportedMissing = true;
  }
  return false;
}

void ThirdPersonCameraActor::LateUpdate() {
  if (!target || !ReadyToTurn()) return;
  const float dt = GetWorld().Time().DeltaTime();
  Follow(dt);
  AutoLockOn(dt);
}

void ThirdPersonCameraActor::Follow(float dt) {
  engine::Transform& transform = GetTransform();
  // SmoothDamp works with followVelocity, which therefore has to last from frame to frame.
  transform.SetPosition(SmoothDamp(transform.Position(), PositionOf(target), followVelocity,
                                   smoothTime, kNoSpeedLimit, dt));
}

void ThirdPersonCameraActor::AutoLockOn(float dt) {
  const engine::Vec3 eye = PositionOf(camera);
  AutoRotateYaw(dt, PositionOf(lockOn1) - eye, autoLockOnRotateSpeed);
  const engine::Vec3 middle = (PositionOf(lockOn0) + PositionOf(lockOn1)) * 0.5f;
  AutoRotatePitch(dt, middle - eye, autoLockOnRotateSpeed);
}

void ThirdPersonCameraActor::AutoRotateYaw(float dt, const engine::Vec3& dir, float speed) {
  const engine::Vec3 flat{dir.x, 0, dir.z};
  // A point straight above or below gives no heading to turn to.
  if (IsZero(flat)) return;
  engine::Transform& transform = GetTransform();
  // At speed 30 a frame of 1/60 s covers half the remaining turn; from 1/30 s on the factor
  // reaches 1 and the turn completes.
  transform.SetRotation(SlerpClamped(transform.Rotation(), LookRotation(flat), dt * speed));
}

void ThirdPersonCameraActor::AutoRotatePitch(float dt, const engine::Vec3& dir, float) {
  // In the rig's frame, dropping x leaves only the tilt.
  const engine::Vec3 local = glm::inverse(GetTransform().Rotation()) * dir;
  const engine::Vec3 upright{0, local.y, local.z};
  if (IsZero(upright)) return;
  // With the default bounds 80 degrees becomes 60, while pitchMin never acts because an unsigned
  // angle starts at 0.
  const float pitch = std::clamp(UnsignedAngle(upright, engine::kForward), pitchMin, pitchMax);
  engine::Transform& turned = pivot->GetTransform();
  const engine::Quat tilt = glm::angleAxis(glm::radians(pitch), engine::kRight);
  turned.SetLocalRotation(SlerpClamped(turned.LocalRotation(), tilt, autoLockOnRotateSpeed * dt));
}

void ThirdPersonCameraActor::OnCloned(const engine::CloneMap& map) {
  Actor::OnCloned(map);
  map.Remap(pivot);
  map.Remap(camera);
  map.Remap(target);
  map.Remap(lockOn0);
  map.Remap(lockOn1);
}

}  // namespace Tovima::Views::Actors
