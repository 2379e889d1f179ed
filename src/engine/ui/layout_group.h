// Lines up the active children of its object in a column (top to bottom) or a row (left to
// right), with spacing, padding and an alignment. It can stretch them across, and fit its own
// length to them, as the content of a scrolling list does.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_controller.h"

namespace engine {

class LayoutGroup : public Behaviour<LayoutGroup>, public LayoutController {
 public:
  enum class Direction { Vertical, Horizontal };

  Direction direction = Direction::Vertical;
  float spacing = 0;
  Padding padding;
  ChildAlignment child_alignment = ChildAlignment::UpperLeft;
  // Children fill the width of a column (the height of a row) within the padding.
  bool stretch_children = false;
  // The group's own length along its direction follows its children.
  bool fit_content = false;

  void ArrangeChildren() override;
};

}  // namespace engine
