// An actor's steering: moves its object along a direction while turning it to face the way it
// goes, or glides it toward a point. A zero direction keeps turning toward the last real one.
#pragma once

#include "actors/i_component.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tovima::Views::Components {

class NavigationComponent : public engine::Behaviour<NavigationComponent>, public IComponent {
 public:
  // Keeps the actor; the object faces where it faces now until told otherwise.
  void Initialize(Actors::Actor& actor) override;
  Actors::Actor* Actor() const { return actor_.TryGet(); }
  const engine::Quat& TargetRotation() const { return targetRotation; }

  void RotateByDirection(const engine::Vec3& direction, float rotateSpeed, float deltaTime);
  void MoveByDirection(const engine::Vec3& direction, float moveSpeed, float rotateSpeed,
                       float deltaTime);
  // One frame of smoothing toward `pos`, on scaled time; the velocity carries over between
  // calls.
  void SmoothMove(const engine::Vec3& pos, float smoothTime);

  void OnInitialized() {}
  void OnDead() {}
  void OnRespawn() {}

  void OnCloned(const engine::CloneMap& map) override { map.Remap(actor_); }

 private:
  engine::Handle<Actors::Actor> actor_;
  engine::Quat targetRotation{1, 0, 0, 0};
  engine::Vec3 vel{0, 0, 0};
};

}  // namespace Tovima::Views::Components
