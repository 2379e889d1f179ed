// A box on the canvas that reports overlaps with other boxes, for things that swing or slide
// over marked places (an arrow over prize boxes). The box is the object's rectangle, or a size
// around an offset, in the object's own space, and its world corners follow the transform's
// scale and rotation. Once each physics step, every pair of overlapping boxes of which at least
// one is a trigger sends OnTriggerEnter2D when the overlap begins and OnTriggerExit2D when it
// ends (or when either box is disabled, hidden or destroyed) to the components of both objects.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

#include <array>

namespace engine {

using Quad = std::array<Vec2, 4>;

class Collider2D : public Behaviour<Collider2D> {
 public:
  bool is_trigger = false;
  // When set (and the object has a RectTransform), the box is the object's rectangle;
  // otherwise `size` centred on `offset`.
  bool fit_rect = true;
  Vec2 offset{0, 0};
  Vec2 size{100, 100};

  void OnEnable() override;
  void OnDisable() override;

  // The corners in world (canvas) units, in order around the box.
  Quad WorldCorners() const;
  bool Overlaps(const Collider2D& other) const;
};

// Whether two convex quadrilaterals, each with its corners in order around it, share some
// area: the separating axis test. Touching edges do not count; nor does a box squashed flat.
bool QuadsOverlap(const Quad& a, const Quad& b);

}  // namespace engine
