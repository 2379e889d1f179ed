/*
 * Copies the label's settings into a draw item, with its corners and sizes converted to canvas
 * units.
 */
#include "engine/ui/text.h"

#include "engine/scene/game_object.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Text::BuildDrawItem(UiDrawItem& item) const {
  if (text.empty()) return false;
  const RectTransform& rect = Rect();
  Vec3 corners[4];
  rect.WorldCorners(corners);
  // Length of the world matrix's y column, the vertical scale: a font size of 60 at scale 0.5 is
  // drawn at 30.
  const float scale = glm::length(Vec2(GetTransform().LocalToWorld()[1]));
  item.kind = UiDrawItem::Kind::Text;
  item.color = color;
  item.text = text;
  item.font_size = font_size * scale;
  item.align = align;
  item.vertical_align = vertical_align;
  item.outline_color = outline_color;
  item.outline_width = outline_width * scale;
  item.wrap = wrap;
  item.best_fit = best_fit;
  item.line_spacing = line_spacing;
  for (int i = 0; i < 4; ++i) item.corners[i] = Vec2(corners[i]);
  // Corner 0 is the lower left, so these are the lengths of the bottom and left edges, right under
  // rotation too.
  item.drawn_size = {glm::length(item.corners[3] - item.corners[0]),
                     glm::length(item.corners[1] - item.corners[0])};
  return true;
}

}  // namespace engine
