// Places the active children of its object in a grid of equal cells, row by row from the upper
// left, with spacing, padding and an alignment of the whole block. The number of columns is fixed
// or as many as fit; the height can follow the rows, as the content of a scrolling grid does.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_controller.h"

namespace engine {

class GridLayout : public Behaviour<GridLayout>, public LayoutController {
 public:
  Vec2 cell_size{100, 100};
  Vec2 spacing{0, 0};
  Padding padding;
  ChildAlignment child_alignment = ChildAlignment::UpperLeft;
  // 0: as many columns as fit the width.
  int constraint_columns = 0;
  bool fit_content = false;

  // The columns used for the current width.
  int Columns() const;
  void ArrangeChildren() override;
};

}  // namespace engine
