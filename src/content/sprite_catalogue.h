// The natural sizes and slice borders of the interface's pictures, read once from
// data/sprites.json.
#pragma once

#include "engine/assets/sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

class SpriteCatalogue {
 public:
  // A picture's sprite; one not listed gets its path and no size, and a warning.
  static engine::Sprite Get(std::string_view path);
  // Every listed picture's file, for a scene to read ahead.
  static std::vector<std::string> Files();
};

}  // namespace content
