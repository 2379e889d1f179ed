// The base of everything the canvas draws: a colour, and whether it catches the pointer.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;
class Canvas;
struct UiDrawItem;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycast_target = true;

  // The object's rectangle, added when it has none.
  RectTransform& Rect() const;
  // The canvas this graphic draws on: the nearest above it.
  Canvas* GetCanvas() const;

  // Fills in what to draw, in canvas units; false when there is nothing to draw. The canvas
  // system then multiplies in the groups' alpha and sets the clip.
  virtual bool BuildDrawItem(UiDrawItem& item) const;
};

}  // namespace engine
