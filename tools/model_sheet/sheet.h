// Draws a sheet with the game's own renderer and writes it as a PNG: the models in a grid, each
// in its own cell framed by its bounds with a soft shadow under it, or all of them in one view
// from a given camera pose (for sets). A warm paper background and the game's default light.
#pragma once

#include "model_sheet/options.h"

#include <string>
#include <vector>

namespace model_sheet {

// Lines for the user: each model's size in the world, and what it lacked (a clip, a morph).
// Throws engine::HostError, engine::AssetError, or std::runtime_error when the picture cannot be
// written.
std::vector<std::string> DrawSheet(const Options& options);

}  // namespace model_sheet
