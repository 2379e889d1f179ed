/*
 * Finds its camera once, at initialisation, and switches it through the handle kept then.
 */
#include "actors/cameras/follow_camera_actor.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace Tovima::Views::Actors {

void FollowCameraActor::Initialize() {
  Actor::Initialize();
  // Replaces a camera given by SetCamera earlier, so one chosen by hand must be set afterwards.
  camera_ = Owner().GetComponentInChildren<engine::Camera>();
}

void FollowCameraActor::Toggle(bool on) {
  if (!camera_) {
    engine::log::Error("The follow camera {} has no camera to switch", Owner().Path());
    return;
  }
  camera_->SetEnabled(on);
}

void FollowCameraActor::OnCloned(const engine::CloneMap& map) {
  Actor::OnCloned(map);
  map.Remap(target);
  map.Remap(camera_);
}

}  // namespace Tovima::Views::Actors
