// Colliders: the shapes by which an object takes part in collisions, ray casts and triggers.
// A collider follows its object's transform, scale included, from one physics step to the next
// (queries see where objects stand at the moment they are asked). `center` and the sizes are in
// the object's own units. A trigger takes no part in collisions; it reports what enters it,
// stays in it and leaves it through OnTriggerEnter, OnTriggerStay and OnTriggerExit on the
// components of both objects, after each physics step. Leaving also happens when either
// collider is disabled, hidden or destroyed: the other side is told at once.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

class Collider : public Component {
 public:
  bool is_trigger = false;
  Vec3 center{0, 0, 0};

  // Join and leave the physics; a subclass that overrides them calls these.
  void OnEnable() override;
  void OnDisable() override;

  // The enabled body on this collider's object, if any.
  RigidBody* AttachedRigidBody() const;
};

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  Vec3 size{1, 1, 1};
};

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  float radius = 0.5f;  // scaled by the largest of the object's scales
};

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  float radius = 0.5f;
  float height = 2;   // end to end, caps included
  int direction = 1;  // the axis it lies along: 0 x, 1 y, 2 z
};

}  // namespace engine
