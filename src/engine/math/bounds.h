// An axis-aligned box, grown point by point; empty until the first.
#pragma once

#include "engine/math/types.h"

namespace engine {

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  bool empty = true;

  void Add(const Vec3& point);
  void Add(const Bounds& other);
  // Adds the box of the other box's corners taken by `transform`, which holds all of it
  // transformed.
  void AddCarried(const Bounds& other, const Mat4& transform);
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

}  // namespace engine
