// A third-person camera rig: the rig glides after a target, turns about the vertical to face
// one lock-on point and tilts its pivot toward the middle of two. The tilt is measured without
// a sign, so the pivot only ever looks level or down, between 0 and `pitchMax`.
//
// With a target set it needs its camera, pivot and both lock-on points; while one is missing
// the rig stands still and logs an error once.
#pragma once

#include "actors/actor.h"
#include "engine/math/types.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
}

namespace Tovima::Views::Actors {

class ThirdPersonCameraActor : public engine::Behaviour<ThirdPersonCameraActor, Actor> {
 public:
  // Authored.
  engine::Handle<engine::GameObject> pivot;
  engine::Handle<engine::GameObject> camera;
  engine::Handle<engine::GameObject> target;
  engine::Handle<engine::GameObject> lockOn0;
  engine::Handle<engine::GameObject> lockOn1;
  float smoothTime = 0.2f;  // seconds
  float pitchMin = -35;     // degrees
  float pitchMax = 60;
  float autoLockOnRotateSpeed = 30;

  void SetTarget(engine::GameObject* followed);
  void SetLockOn(engine::GameObject* first, engine::GameObject* second);
  const engine::Vec3& FollowVelocity() const { return followVelocity; }

  // After the frame's updates, with a target: follow it, then turn to the lock-on points.
  void LateUpdate() override;
  void Follow(float dt);
  void AutoLockOn(float dt);
  void AutoRotateYaw(float dt, const engine::Vec3& dir, float speed);
  // `speed` is not used: the tilt always turns at autoLockOnRotateSpeed.
  void AutoRotatePitch(float dt, const engine::Vec3& dir, float speed);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Whether every part the rig turns with is set; logs once when one is missing.
  bool ReadyToTurn();

  engine::Vec3 followVelocity{0, 0, 0};
  bool reportedMissing = false;
};

}  // namespace Tovima::Views::Actors
