// What a physics query asks and what it finds: layer masks, the options of a ray cast or an
// overlap test, and a ray's hit. A layer is a GameObject's Layer(), 0 to 31; a mask holds one bit
// a layer.
#pragma once

#include "engine/math/types.h"

#include <cstdint>
#include <limits>

namespace engine {

class Collider;
class GameObject;
class RigidBody;

using LayerMask = std::uint32_t;

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

// Objects on this layer are skipped by queries that use the default layers, such as the
// pointer's ray.
constexpr int kIgnoreRaycastLayer = 2;
constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~LayerBit(kIgnoreRaycastLayer);

struct RayQuery {
  float max_distance = std::numeric_limits<float>::infinity();
  LayerMask layers = kDefaultRaycastLayers;
  bool include_triggers = true;
  // A mesh's triangle seen from behind (against the way it faces) is hit only when asked. Boxes,
  // spheres and capsules are never hit by a ray that starts inside them.
  bool hit_back_faces = false;
};

struct OverlapQuery {
  LayerMask layers = kAllLayers;
  bool include_triggers = true;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};  // unit length, facing the ray
  float distance = 0;
  // Mesh colliders only: the triangle struck (its place in the mesh's indices / 3), and the
  // texture coordinate there, interpolated from its corners (zero when the mesh has none).
  int triangle_index = -1;
  Vec2 texture_coord{0, 0};

  GameObject& Object() const;
  RigidBody* AttachedRigidBody() const;
};

}  // namespace engine
