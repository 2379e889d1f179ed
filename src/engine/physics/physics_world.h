// The physics of one world: its colliders and bodies, stepped fifty times a second in the
// frame's physics phase, with trigger calls after each step; ray casts and overlap tests; and
// the pointer's calls on colliders (OnMouseDown and the rest, through the main camera) in the
// frame's input phase. There is one a world, made on first use by `Of` and gone with the world.
#pragma once

#include "engine/math/types.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/touching_pairs.h"
#include "engine/physics/triggers_2d.h"
#include "engine/render/camera.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class MouseOverColliders;
class World;

class PhysicsWorld {
 private:
  struct Key {};  // only Of makes one

 public:
  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

  // This world's physics, made and hooked into its frame on first use (the first collider
  // enabled makes it).
  static PhysicsWorld& Of(World& world);
  // The same, or nullptr when the world has none yet.
  static PhysicsWorld* Find(const World& world);

  PhysicsWorld(World& world, Key);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(const Vec3& gravity) { gravity_ = gravity; }

  // --- queries: each first brings the colliders to where their objects stand now
  // The nearest collider along the ray.
  std::optional<RaycastHit> Raycast(const Ray& ray, const RayQuery& query = {});
  // Every collider along the ray, once each at its nearest point, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, const RayQuery& query = {});
  // Every collider that shares some volume with the sphere, in the order they were enabled.
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                       const OverlapQuery& query = {});
  // Brings every collider to its object's transform (and new meshes in), as queries do.
  void SyncTransforms();

  // One step of the simulation and the trigger calls after it: what the physics phase runs.
  void Step(float seconds);

  // --- used by the colliders
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Collider2D& collider) { triggers_2d_.Add(collider); }
  void Remove(Collider2D& collider) { triggers_2d_.Remove(collider); }

 private:
  struct Impl;

  World& world_;
  Vec3 gravity_ = kDefaultGravity;
  std::unique_ptr<Impl> impl_;
  TouchingPairs<Collider> triggers_;
  Triggers2D triggers_2d_;
  std::unique_ptr<MouseOverColliders> mouse_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
