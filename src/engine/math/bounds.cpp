/*
 * Grows boxes through the point overload, whose first point replaces the zero corners.
 */
#include "engine/math/bounds.h"

namespace engine {

void Bounds::Add(const Vec3& point) {
  min = empty ? point : glm::min(min, point);
  max = empty ? point : glm::max(max, point);
  empty = false;
}

void Bounds::Add(const Bounds& other) {
  if (other.empty) return;
  Add(other.min);
  Add(other.max);
}

void Bounds::AddCarried(const Bounds& other, const Mat4& transform) {
  if (other.empty) return;
  // Bits of the counter pick max over min for x, y and z: corner 5 is (max, min, max).
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at{(corner & 1) != 0 ? other.max.x : other.min.x,
                  (corner & 2) != 0 ? other.max.y : other.min.y,
                  (corner & 4) != 0 ? other.max.z : other.min.z};
    Add(Vec3(transform * Vec4(at, 1)));
  }
}

}  // namespace engine
