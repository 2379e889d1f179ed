// Where each model of a sheet goes: a grid of cells filled row by row from the upper left, and
// the size of the picture. The game draws at most 3 wide for 4 high, so a picture picked here
// keeps to that shape.
#pragma once

#include "engine/math/types.h"

#include <optional>

namespace model_sheet {

struct GridLayout {
  int columns = 1;
  int rows = 1;
  glm::ivec2 size{0, 0};  // pixels of the whole picture

  // The cell's rectangle as a camera viewport: x, y, width, height as fractions of the picture,
  // y from the bottom.
  engine::Vec4 CellViewport(int index) const;
};

// The layout for this many models. Without a column count, the most columns that still keep
// the picture's shape; without a size, square cells of a default width.
GridLayout LayOut(int count, std::optional<int> columns, std::optional<glm::ivec2> size);

}  // namespace model_sheet
