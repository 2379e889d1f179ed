// The box a model's meshes fill in the world, as drawn now: each renderer's vertices through its
// object's transform, a posed mesh in its pose. It frames a model and sizes its shadow.
#pragma once

#include "engine/math/types.h"

namespace engine {
class GameObject;
}

namespace model_sheet {

struct Box {
  engine::Vec3 min{0, 0, 0};
  engine::Vec3 max{0, 0, 0};
  bool empty = true;

  void Add(const engine::Vec3& point);
  void Add(const Box& other);
  engine::Vec3 Center() const { return (min + max) * 0.5f; }
  engine::Vec3 Size() const { return max - min; }
};

// Every enabled mesh renderer at and below `root`.
Box MeshBounds(const engine::GameObject& root);

}  // namespace model_sheet
