/*
 * Settles a sheet's columns, then the rows and picture size that follow from them. Cells are
 * fractions of the picture, so they stretch with any size.
 */
#include "model_sheet/grid_layout.h"

#include "engine/host/viewport.h"

#include <algorithm>
#include <cmath>

namespace model_sheet {

namespace {

constexpr int kCellPixels = 240;

// Rounds up: 7 models in 3 columns need 3 rows.
int RowsFor(int count, int columns) { return (count + columns - 1) / columns; }

bool FitsShape(int columns, int rows) {
  return static_cast<float>(columns) <= static_cast<float>(rows) * engine::kWidestAspect;
}

// At 3 wide for 4 high, five models get 2 columns: 2 fits 3 rows (limit 2.25), 3 does not fit 2
// (limit 1.5). One column is the fallback even where it does not fit.
int PickColumns(int count) {
  int best = 1;
  for (int columns = 1; columns <= count; ++columns) {
    if (FitsShape(columns, RowsFor(count, columns))) best = columns;
  }
  return best;
}

}  // namespace

engine::Vec4 GridLayout::CellViewport(int index) const {
  const float width = 1.0f / static_cast<float>(columns);
  const float height = 1.0f / static_cast<float>(rows);
  const int column = index % columns;
  const int row = index / columns;  // from the top
  return {static_cast<float>(column) * width, 1.0f - static_cast<float>(row + 1) * height, width,
          height};
}

GridLayout LayOut(int count, std::optional<int> columns, std::optional<glm::ivec2> size) {
  GridLayout layout;
  // Never more columns than models; no models still gives one cell.
  layout.columns = std::clamp(columns.value_or(PickColumns(count)), 1, std::max(count, 1));
  layout.rows = RowsFor(std::max(count, 1), layout.columns);
  if (size) {
    layout.size = *size;
    return layout;
  }
  layout.size = {layout.columns * kCellPixels, layout.rows * kCellPixels};
  // Too few rows for square cells (one or two models): taller cells keep the picture's shape.
  const int least_height =
      static_cast<int>(std::lround(static_cast<float>(layout.size.x) / engine::kWidestAspect));
  // One model gives 240 by 320.
  layout.size.y = std::max(layout.size.y, least_height);
  return layout;
}

}  // namespace model_sheet
