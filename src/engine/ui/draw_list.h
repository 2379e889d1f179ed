// What the canvas asks the renderer to draw this frame, in order, bottom first. The canvas
// system builds it from the scene; the renderer only reads it.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/math/types.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Camera;

struct UiVertex {
  Vec2 position;  // canvas units
  Vec2 uv;        // 0 to 1 over the sprite
};

struct UiDrawItem {
  enum class Kind { Shape, Text, View };
  Kind kind = Kind::Shape;
  Color color;               // alpha already multiplied by the groups above
  std::optional<Rect> clip;  // canvas units; set inside a scroll view

  // Shape: triangles over one sprite (none: plain colour).
  Sprite sprite;
  Vec2 drawn_size{0, 0};  // canvas units the sprite covers, so it can be rasterised sharply
  std::vector<UiVertex> triangles;

  // View: what a camera sees, drawn for `drawn_size` and shown over `triangles` (uvs 0 to 1
  // across the picture), tinted by `color`.
  Handle<Camera> camera;

  // Text: laid out by the renderer within `corners`, with these settings.
  std::string text;
  float font_size = 0;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign vertical_align = TextVerticalAlign::Middle;
  Color outline_color;
  float outline_width = 0;
  bool wrap = false;
  bool best_fit = false;
  float line_spacing = 1;
  Vec2 corners[4];  // lower left, upper left, upper right, lower right; canvas units
};

using UiDrawList = std::vector<UiDrawItem>;

}  // namespace engine
