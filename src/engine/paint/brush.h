// What a marker lays down: the colour of its ink and how wide its tip is on the texture.
#pragma once

#include "engine/math/types.h"

namespace engine {

struct Brush {
  Vec4 color{0.08f, 0.08f, 0.12f, 1};  // sRGB, with its opacity
  float radius = 6;                    // in texels of the painted texture
};

}  // namespace engine
