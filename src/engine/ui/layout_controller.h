// What places the children of a canvas object: the layout pass asks each one before it places
// those children by their anchors. Rows, columns and grids share the padding and alignment here.
#pragma once

#include "engine/math/types.h"

#include <vector>

namespace engine {

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  // Sets the rectangles of the object's children (and, when it fits them, its own size).
  virtual void ArrangeChildren() = 0;
};

// Space kept free inside the edges of the rectangle, in canvas units.
struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

// Where the children sit as a block when they fill less than the rectangle.
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The alignment as fractions of the free space: x from the left, y from the top.
Vec2 AlignmentFraction(ChildAlignment alignment);

class GameObject;
class RectTransform;

// Anchors a child to its parent's upper left corner with a fixed size, its own upper left corner
// `offset` from there (x to the right, y downward); the child's pivot is kept, so it still
// scales about it.
void PlaceFromTopLeft(RectTransform& child, const Vec2& offset, const Vec2& size);

// The children a layout places: active ones with a rectangle, in tree order.
std::vector<RectTransform*> LaidOutChildren(const GameObject& object);

}  // namespace engine
