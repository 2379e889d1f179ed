// A line on the canvas through a list of points: the path joining the levels of a map, a trail.
// Points are in the object's own space (its pivot at the origin), or in canvas units when
// `use_world_space` is set, so that a controller can pin the line to other canvas objects. It
// draws as plain triangles of the colour, with the corners filled, and catches no pointer.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace engine {

class UiLineRenderer : public Behaviour<UiLineRenderer, Graphic> {
 public:
  UiLineRenderer() { raycast_target = false; }

  float thickness = 12;  // canvas units, across the line
  bool use_world_space = false;

  int PositionCount() const { return static_cast<int>(points_.size()); }
  // Grows with points at the origin, or drops the last ones.
  void SetPositionCount(int count);
  // A bad index throws std::out_of_range.
  Vec2 GetPosition(int index) const;
  void SetPosition(int index, const Vec2& point);
  void SetPositions(std::vector<Vec2> points) { points_ = std::move(points); }
  const std::vector<Vec2>& Positions() const { return points_; }

  // Nothing to draw with fewer than two distinct points.
  bool BuildDrawItem(UiDrawItem& item) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace engine
