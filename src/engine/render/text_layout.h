// Breaks text into lines within a rectangle: at '\n', at spaces to fit the width when wrapping,
// and shrinking the size until everything fits when asked to. It only measures, through a
// function, so it knows nothing of fonts or pixels.
#pragma once

#include "engine/math/types.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TextBox {
  Vec2 size{0, 0};
  float font_size = 0;  // the height of a line
  float line_spacing = 1;
  bool wrap = false;
  bool best_fit = false;
};

struct TextLayout {
  std::vector<std::string> lines;
  float font_size = 0;  // after shrinking to fit
  float line_spacing = 1;

  // From the top of the first line to the bottom of the last.
  float Height() const;
};

// The width of a line of text when a line is one unit high.
using MeasureText = std::function<float(const std::string&)>;

TextLayout LayOutText(const std::string& text, const TextBox& box, const MeasureText& measure);

}  // namespace engine
