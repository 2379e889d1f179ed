// The canvas boxes of one world, checked for overlaps once each physics step; see Collider2D.
#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/touching_pairs.h"
#include "engine/scene/handle.h"

#include <vector>

namespace engine {

class World;

class Triggers2D {
 public:
  explicit Triggers2D(World& world);

  void Add(Collider2D& collider);
  // Ends its overlaps at once, telling both sides.
  void Remove(Collider2D& collider);
  // Sends enter and exit calls for the overlaps that began or ended since the last check.
  void Check();

 private:
  std::vector<Handle<Collider2D>> colliders_;
  TouchingPairs<Collider2D> pairs_;
};

}  // namespace engine
