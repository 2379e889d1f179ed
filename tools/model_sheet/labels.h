// Captions under the cells of a sheet, in the game's font: a band at the foot of each cell
// holds its look's label, and the camera draws the model above it.
#pragma once

#include "engine/ui/draw_list.h"
#include "model_sheet/grid_layout.h"
#include "model_sheet/options.h"

#include <vector>

namespace model_sheet {

// The labels are laid out in pixels: one canvas unit a pixel.
constexpr float kLabelUnitsPerPixel = 1;

// The part of a cell's viewport above its label band.
engine::Vec4 AboveLabel(const engine::Vec4& cell, const glm::ivec2& picture);

// One text item a labelled look, in its cell's band.
engine::UiDrawList CellLabels(const std::vector<Look>& looks, const GridLayout& layout);

}  // namespace model_sheet
