// Where a skinned mesh can lie in its pose, from boxes found once at rest: one a joint, around
// the vertices it bends, and one around the vertices no joint holds. A posed vertex is a blend
// of its joints' transforms of its rest place, so it lies within the box of those joints' boxes
// each carried by its joint: far tighter than the whole rest box carried by every joint, which
// for a figure of forty bones spans most of the screen.
#pragma once

#include "engine/math/bounds.h"
#include "engine/math/types.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Mesh;

class PosedBounds {
 public:
  PosedBounds() = default;
  explicit PosedBounds(const Mesh& mesh);

  // The box the mesh lies within bent by these joints (the mesh's joint indices into them),
  // each joint's box first widened by `room` each way for what morphs may move; none when the
  // mesh names a joint past them.
  std::optional<Bounds> Posed(std::span<const Mat4> joints, const Vec3& room) const;

 private:
  std::vector<Bounds> by_joint_;
  Bounds unbound_;
};

}  // namespace engine
