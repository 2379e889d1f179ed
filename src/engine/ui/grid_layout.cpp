/*
 * Sizes the grid as one block, aligns that block inside the padding, then places each child by its
 * index. Columns() is at least 1, which keeps the divisions by it valid.
 */
#include "engine/ui/grid_layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

int GridLayout::Columns() const {
  if (constraint_columns > 0) return constraint_columns;
  const auto* own = Owner().GetComponent<RectTransform>();
  const float width = own ? own->Size().x - padding.left - padding.right : 0;
  const float pitch = cell_size.x + spacing.x;
  if (pitch <= 0) return 1;
  // n cells have n - 1 gaps, so one gap is added to the width first: 320 wide with cells of 100
  // and spacing 10 gives 330 / 110 = 3.
  return std::max(1, static_cast<int>(std::floor((width + spacing.x) / pitch)));
}

void GridLayout::ArrangeChildren() {
  auto* own = Owner().GetComponent<RectTransform>();
  if (!own) return;
  const std::vector<RectTransform*> children = LaidOutChildren(Owner());
  const int count = static_cast<int>(children.size());
  const int columns = Columns();
  const int used_columns = std::min(columns, count);
  // Rounds up so a partly filled last row counts: 7 children in 3 columns give 9 / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Vec2 pitch = cell_size + spacing;
  const auto span = [](int cells, float cell, float gap) {
    return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0;
  };
  const Vec2 block{span(used_columns, cell_size.x, spacing.x), span(rows, cell_size.y, spacing.y)};
  const Vec2 padding_total{padding.left + padding.right, padding.top + padding.bottom};
  // Has to come before Size() is read below, so the alignment works with the new height.
  if (fit_content) own->SetSizeAlong(1, block.y + padding_total.y);

  const Vec2 inner = own->Size() - padding_total;
  const Vec2 start =
      Vec2(padding.left, padding.top) + (inner - block) * AlignmentFraction(child_alignment);
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const Vec2 cell{static_cast<float>(i % columns), static_cast<float>(row)};
    PlaceFromTopLeft(*children[static_cast<size_t>(i)], start + cell * pitch, cell_size);
  }
}

}  // namespace engine
