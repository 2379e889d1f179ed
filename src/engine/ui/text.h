// A label: white text with a dark outline by default, in the game's one font. Lines break at
// '\n' and, when `wrap` is set, at spaces to fit the rectangle's width.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class Text : public Behaviour<Text, Graphic> {
 public:
  Text() { raycast_target = false; }

  std::string text;
  float font_size = 60;  // canvas units, the height of a line
  TextAlign align = TextAlign::Center;
  TextVerticalAlign vertical_align = TextVerticalAlign::Middle;
  Color outline_color = Color::Hex(0x6B3550);
  float outline_width = 6;  // canvas units; 0 draws none
  bool wrap = false;
  // Shrinks the size until the text fits the rectangle.
  bool best_fit = false;
  float line_spacing = 1;

  // Sizes are handed on as drawn: a scaled label's font and outline grow with it.
  bool BuildDrawItem(UiDrawItem& item) const override;
};

}  // namespace engine
