/*
 * Setters store local values and mark the cached world matrix stale down the tree; LocalToWorld
 * rebuilds it on demand, parents first. The world-space setters convert through the parent and end
 * in the local ones.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Transform::SetLocalPosition(const Vec3& position) {
  local_position_ = position;
  Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  local_rotation_ = glm::normalize(rotation);
  Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
  local_scale_ = scale;
  Invalidate();
}

void Transform::Invalidate() {
  // LocalToWorld cleans a parent before its child, so nothing clean can sit below a stale matrix.
  if (stale_) return;  // everything below is stale already
  stale_ = true;
  for (const auto& child : owner_->Children()) child->GetTransform().Invalidate();
}

const Mat4& Transform::LocalToWorld() const {
  if (stale_) {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5,0,0), the local point (1,0,0) lands on (7,0,0).
    Mat4 local = glm::translate(Mat4(1), local_position_) * glm::mat4_cast(local_rotation_) *
                 glm::scale(Mat4(1), local_scale_);
    const GameObject* parent = owner_->Parent();
    local_to_world_ = parent ? parent->GetTransform().LocalToWorld() * local : local;
    stale_ = false;
  }
  return local_to_world_;
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Transform::Rotation() const {
  const GameObject* parent = owner_->Parent();
  return parent ? parent->GetTransform().Rotation() * local_rotation_ : local_rotation_;
}

Vec3 Transform::LossyScale() const {
  const GameObject* parent = owner_->Parent();
  return parent ? parent->GetTransform().LossyScale() * local_scale_ : local_scale_;
}

void Transform::SetPosition(const Vec3& position) {
  const GameObject* parent = owner_->Parent();
  SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
  const GameObject* parent = owner_->Parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent ? glm::inverse(parent->GetTransform().Rotation()) * rotation : rotation);
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
  const Vec3 direction = target - Position();
  // Too close to give a direction: normalizing would divide by nearly zero, so the rotation stays.
  if (glm::length(direction) < 1e-6f) return;
  // glm's quatLookAtLH builds a rotation whose forward is +z in a left-handed frame.
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

}  // namespace engine
