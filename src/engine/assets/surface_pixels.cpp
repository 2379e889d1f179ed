#include "engine/assets/surface_pixels.h"

#include <SDL.h>

#include <cstring>
#include <memory>

namespace engine {

PixelImage ToPixelImage(SDL_Surface* surface) {
  constexpr size_t kBytesPerPixel = 4;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
  PixelImage image;
  if (!rgba) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  const size_t row_bytes = static_cast<size_t>(image.width) * kBytesPerPixel;
  image.rgba.resize(row_bytes * static_cast<size_t>(image.height));
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  for (size_t row = 0; row < static_cast<size_t>(image.height); ++row) {
    std::memcpy(image.rgba.data() + row_bytes * row,
                source + static_cast<size_t>(rgba->pitch) * row, row_bytes);
  }
  return image;
}

}  // namespace engine
