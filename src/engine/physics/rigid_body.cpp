/*
 * Calls from the game update local copies and queue requests, which TakeRequests hands over in one
 * batch and Report answers with results.
 */
#include "engine/physics/rigid_body.h"

namespace engine {

void RigidBody::SetVelocity(const Vec3& velocity) {
  velocity_ = velocity;
  requests_.velocity = velocity;
  requests_.wake = true;
}

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
  angular_velocity_ = velocity;
  requests_.angular_velocity = velocity;
  requests_.wake = true;
}

void RigidBody::AddForce(const Vec3& force) {
  // Adds up: 3 then 4 along an axis asks for 7, while a velocity set twice keeps the last.
  requests_.force += force;
  requests_.wake = true;
}

void RigidBody::AddImpulse(const Vec3& impulse) {
  requests_.impulse += impulse;
  requests_.wake = true;
}

void RigidBody::Sleep() {
  requests_.sleep = true;
  // Cancels an earlier wake, so the later of Sleep and WakeUp wins.
  requests_.wake = false;
}

void RigidBody::WakeUp() {
  requests_.wake = true;
  requests_.sleep = false;
}

RigidBody::Requests RigidBody::TakeRequests() {
  Requests taken = requests_;
  requests_ = {};
  return taken;
}

void RigidBody::Report(const Vec3& velocity, const Vec3& angular_velocity, bool sleeping) {
  // Bypasses the setters, which would queue these results as new requests and wake the body.
  velocity_ = velocity;
  angular_velocity_ = angular_velocity;
  sleeping_ = sleeping;
}

}  // namespace engine
