// A canvas: the root of a piece of interface, or a nested canvas that draws in its own sorting
// order (each popup has one). A root canvas covers the screen as 1080 x 1920 units, y up; on
// other shapes it grows in one direction and the anchors spread.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Canvas : public Behaviour<Canvas> {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  int sorting_order = 0;
  // A nested canvas draws and takes input by its own order instead of its parent's.
  bool override_sorting = false;

  // Gives the object a rectangle if it has none.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The canvas above this one, or none for a root canvas.
  Canvas* ParentCanvas() const;
  bool IsRoot() const { return ParentCanvas() == nullptr; }
  // The order this canvas draws in: its own when it overrides or is a root, else its parent's.
  int EffectiveOrder() const;

  // Canvas units per screen pixel, and the canvas size, for a screen size in pixels.
  static float UnitsPerPixel(const Vec2& screen);
  static Vec2 SizeFor(const Vec2& screen) { return screen * UnitsPerPixel(screen); }

  // Every enabled root canvas, in the order they were enabled.
  static const std::vector<Canvas*>& Roots();
};

}  // namespace engine
