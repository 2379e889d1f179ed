/*
 * Ties colliders to their world's physics while they are enabled, and answers which body or object
 * a collider or ray hit belongs to. It also builds the mesh behind a mesh collider from plain
 * arrays. A ray hit holds only the collider, so both of its answers go through that.
 */
#include "engine/physics/collider.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

#include <stdexcept>
#include <typeinfo>

namespace engine {

void Collider::OnEnable() { PhysicsWorld::Of(GetWorld()).Add(*this); }

void Collider::OnDisable() {
  // Find rather than Of, which would create a physics world when there is none.
  if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld())) physics->Remove(*this);
}

RigidBody* Collider::AttachedRigidBody() const {
  // The first body, as GetComponent finds it; RigidBody being final, its exact type tells it.
  for (const auto& owned : Owner().Components()) {
    Component& component = *owned;
    if (typeid(component) != typeid(RigidBody)) continue;
    auto* body = static_cast<RigidBody*>(&component);
    // A disabled first body ends the search with nullptr.
    return body->IsActiveAndEnabled() ? body : nullptr;
  }
  return nullptr;
}

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles,
                                std::vector<Vec2> uvs) {
  // Every check comes before `mesh` is assigned, so a throw leaves the old shape in place.
  if (triangles.size() % 3 != 0) throw std::invalid_argument("triangles need three indices each");
  for (const std::uint32_t index : triangles) {
    if (index >= vertices.size()) throw std::out_of_range("a triangle names a missing vertex");
  }
  if (!uvs.empty() && uvs.size() != vertices.size()) {
    throw std::invalid_argument("texture coordinates must match the vertices");
  }
  // A fresh Mesh each time: physics notices a change by comparing the pointer.
  auto made = std::make_shared<Mesh>();
  made->positions = std::move(vertices);
  made->indices = std::move(triangles);
  made->uvs = std::move(uvs);
  mesh = std::move(made);
}

GameObject& RaycastHit::Object() const {
  if (!collider) throw EmptyHandleError("a ray hit without a collider");
  return collider->Owner();
}

RigidBody* RaycastHit::AttachedRigidBody() const {
  return collider ? collider->AttachedRigidBody() : nullptr;
}

}  // namespace engine
