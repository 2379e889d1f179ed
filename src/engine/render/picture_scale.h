// How large a canvas picture is drawn, from the triangles that show it: the canvas units its
// whole width would span. A sliced picture stretches only its middle, so the least stretched
// triangle (a corner) tells the size its pixels must be made at.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/draw_list.h"

#include <vector>

namespace engine {

// Canvas units across the whole picture as drawn, keeping the shape of its natural size;
// `drawn_size` serves when no triangle tells.
float PictureWidth(const Sprite& sprite, const std::vector<UiVertex>& triangles,
                   const Vec2& drawn_size);

}  // namespace engine
