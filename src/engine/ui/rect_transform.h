// The rectangle of a canvas object, placed by anchors within its parent's rectangle. The
// canvas's layout pass turns it into the object's local position each frame; scale and rotation
// stay the transform's, so a popup can grow and an arrow can swing.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject;

struct Rect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};
  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(const Vec2& point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x &&
           point.y <= min.y + size.y;
  }
};

class RectTransform : public Behaviour<RectTransform> {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position{0, 0};
  Vec2 size_delta{100, 100};

  // Stretches over the whole parent, with no margin.
  void Fill();
  // Placed at one anchor point of the parent with a fixed size.
  void Place(const Vec2& anchor, const Vec2& position, const Vec2& size);

  // The rectangle in this object's own space (its pivot at the origin), from the parent's.
  Rect LocalRect() const;
  // Size in canvas units, before the transform's scale.
  Vec2 Size() const { return LocalRect().size; }
  // Sets the transform's local x and y from the anchors within the parent's rectangle (z is
  // kept), for a pass that walks the tree from its root and so has it at hand; answers this
  // one's rectangle, for its children.
  Rect ApplyLayoutWithin(const Rect& parent);
  // The four corners in world (canvas) units: lower left, upper left, upper right, lower right.
  void WorldCorners(Vec3 corners[4]) const;
  // Whether a canvas point falls within the rectangle, through scale and rotation.
  bool ContainsCanvasPoint(const Vec2& point) const;

  // Set on a root canvas by the canvas system: its size ignores anchors.
  void SetRootSize(const Vec2& size) {
    root_size_ = size;
    is_root_ = true;
  }
  // Undoes SetRootSize, for a canvas that now sits inside another.
  void ClearRoot() { is_root_ = false; }
  bool IsRoot() const { return is_root_; }

  // The parent's rectangle in the parent's own space; empty when the parent has none.
  Rect ParentRect() const;
  Rect LocalRectWithin(const Rect& parent) const;
  Vec2 AnchoredPivotWithin(const Rect& parent) const;
  // Where the anchors put the pivot, in the parent's space: what ApplyLayoutWithin sets.
  Vec2 AnchoredPivot() const;
  // The axis-aligned bounds of the world corners, in canvas units.
  Rect CanvasBounds() const;
  // Where its pivot stands in its root canvas once laid out at rest, from the anchors alone:
  // right even before the first layout, and while a group above it is scaled or hidden.
  Vec2 RestingCanvasPoint() const;
  // Sets size_delta so that the size along one axis (0: x, 1: y) is `size`, whatever the
  // anchors; for layouts that fit a rectangle to its children.
  void SetSizeAlong(int axis, float size);

  // The object's rectangle, added when it has none: every canvas object has one.
  static RectTransform& Of(GameObject& object);

 private:
  Vec2 root_size_{0, 0};
  bool is_root_ = false;
};

}  // namespace engine
