// The box a tree's meshes fill in the world, as drawn now: each renderer's vertices through its
// object's transform, a posed mesh in its pose. It frames a model and sizes its collider or
// shadow.
#pragma once

#include "engine/math/types.h"

namespace engine {

class GameObject;

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  bool empty = true;

  void Add(const Vec3& point);
  void Add(const Bounds& other);
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

// Every enabled, visible mesh renderer at and below `root`.
Bounds MeshBounds(const GameObject& root);

}  // namespace engine
