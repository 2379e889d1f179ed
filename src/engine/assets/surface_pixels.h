// Copies an SDL surface of any format into RGBA pixels; shared by the image and font code.
#pragma once

#include "engine/assets/image_decoder.h"

struct SDL_Surface;

namespace engine {

// An empty image when the surface cannot be converted.
PixelImage ToPixelImage(SDL_Surface* surface);

}  // namespace engine
