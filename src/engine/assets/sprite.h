// A picture for the canvas: an SVG or PNG asset, its natural size in canvas units, and the
// borders that stay unstretched when it is drawn sliced.
#pragma once

#include "engine/math/types.h"

#include <string>

namespace engine {

struct Sprite {
  std::string path;         // within the assets folder, e.g. "ui/button_green.svg"
  Vec2 size{0, 0};          // natural size in canvas units
  Vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in canvas units

  bool Empty() const { return path.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
