// A body moved by the physics: gravity, forces, impulses and collisions with the other
// colliders. It takes its shape from a collider on its object (the first enabled one that is
// not a trigger, else the first enabled one) and writes where it ends up into the object's
// transform after each physics step. A kinematic body is moved by the game (its transform) and
// pushes others without being pushed. A body at rest falls asleep; it wakes when touched, pushed,
// or when a collider it may rest on moves or goes.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {

// Final, so that a collider finds its body by its exact type (a cheap test, made every step).
class RigidBody final : public Behaviour<RigidBody> {
 public:
  float mass = 1;
  bool is_kinematic = false;
  bool use_gravity = true;
  float linear_damping = 0;  // the share of its speed a body loses a second, 0 to 1
  float angular_damping = 0.05f;
  bool freeze_rotation = false;

  // As of the last physics step, or as last set.
  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(const Vec3& velocity);
  Vec3 AngularVelocity() const { return angular_velocity_; }  // radians a second
  void SetAngularVelocity(const Vec3& velocity);
  // A force in newtons that acts through the next physics step.
  void AddForce(const Vec3& force);
  // A push that changes the velocity by impulse / mass, applied before the next step.
  void AddImpulse(const Vec3& impulse);
  bool IsSleeping() const { return sleeping_; }
  void Sleep();
  void WakeUp();

  // --- used by the physics world
  struct Requests {
    std::optional<Vec3> velocity;
    std::optional<Vec3> angular_velocity;
    Vec3 force{0, 0, 0};
    Vec3 impulse{0, 0, 0};
    bool wake = false;
    bool sleep = false;
  };
  // What the game asked for since the last step; clears the requests.
  Requests TakeRequests();
  void Report(const Vec3& velocity, const Vec3& angular_velocity, bool sleeping);

 private:
  Vec3 velocity_{0, 0, 0};
  Vec3 angular_velocity_{0, 0, 0};
  bool sleeping_ = false;
  Requests requests_;
};

}  // namespace engine
