// What of the canvas hides the scene wholly, so that the scene need not be shaded there: the
// middle of a sliced picture (a panel, a card) that is opaque all over, drawn at full strength,
// whole and square to the screen. The canvas lies over every on-screen camera, so whatever such
// a middle covers is never seen.
#pragma once

#include "engine/assets/image_decoder.h"
#include "engine/assets/sprite.h"
#include "engine/host/viewport.h"
#include "engine/ui/draw_list.h"

#include <optional>

namespace engine {

// Whether a premultiplied raster of a sprite is opaque at every pixel inside the sprite's
// slicing borders; false for a sprite that is not sliced.
bool IsSolidMiddle(const PixelImage& premultiplied, const Sprite& sprite);

// The canvas rectangle of a sliced shape's middle, when the shape is drawn at full strength,
// unclipped, with its whole middle, and square to the screen.
std::optional<Rect> SlicedMiddle(const UiDrawItem& item);

// The whole pixels inside a canvas rectangle, `margin` pixels in from each side, from the
// lower left of the canvas.
PixelRect PixelsInside(const Rect& canvas, float units_per_pixel, int margin);

}  // namespace engine
