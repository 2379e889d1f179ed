// A picture on the canvas: stretched plainly, sliced (its borders keep their size) or filled
// (only a part shown, for bars and timers).
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Behaviour<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Sprite sprite;  // none: a plain rectangle of the colour
  Type type = Type::Simple;
  FillMethod fill_method = FillMethod::Horizontal;
  // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  // Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fill_origin = 0;
  float fill_amount = 1;  // 0 to 1
  bool fill_clockwise = true;
  bool preserve_aspect = false;
  // Sliced: how much of the border's natural size is drawn.
  float pixels_per_unit_multiplier = 1;

  // Sizes the rectangle to the sprite's natural size.
  void SetNativeSize();

  // Triangles run counter-clockwise; uvs are 0 to 1 over the sprite, v = 0 at its bottom.
  bool BuildDrawItem(UiDrawItem& item) const override;
};

}  // namespace engine
