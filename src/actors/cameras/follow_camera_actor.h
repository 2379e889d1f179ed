// A camera rig that keeps a target to follow and can switch its camera on and off; it does not
// move by itself.
#pragma once

#include "actors/actor.h"
#include "engine/scene/handle.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Tovima::Views::Actors {

class FollowCameraActor : public engine::Behaviour<FollowCameraActor, Actor> {
 public:
  // Authored.
  engine::Handle<engine::GameObject> target;

  // Also finds the camera on its object or below it.
  void Initialize() override;
  engine::Camera* Camera() const { return camera_.TryGet(); }
  void SetCamera(engine::Camera* camera) { camera_ = camera; }
  void SetTarget(engine::GameObject* followed) { target = followed; }
  // Switching a rig without a camera logs an error.
  void Toggle(bool on);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Handle<engine::Camera> camera_;
};

}  // namespace Tovima::Views::Actors
