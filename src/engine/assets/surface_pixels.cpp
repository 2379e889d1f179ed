#include "engine/assets/surface_pixels.h"

#include <SDL.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;

// Palette pictures and those with a transparent colour key need SDL's whole conversion, which
// makes a converted surface first.
PixelImage ByConvertedSurface(SDL_Surface* surface) {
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

}  // namespace

PixelImage ToPixelImage(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface)) {
    return ByConvertedSurface(surface);
  }
  // Converted straight into the image's rows: a converted surface would be one more whole copy
  // of a picture that may be large.
  PixelImage image{surface->w, surface->h, {}};
  image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) *
                    kBytesPerPixel);
  if (SDL_LockSurface(surface) != 0) return {};
  const int converted = SDL_ConvertPixels(image.width, image.height, surface->format->format,
                                          surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                                          image.rgba.data(), image.width * kBytesPerPixel);
  SDL_UnlockSurface(surface);
  return converted == 0 ? image : PixelImage{};
}

}  // namespace engine
