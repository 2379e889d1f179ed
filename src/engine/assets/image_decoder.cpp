/*
 * Decodes pictures held in memory through SDL_image into plain RGBA pixels, and writes such pixels
 * out as PNG. Decoding from a path reads the file and then takes the same route as decoding from
 * bytes, which is also what the file cache calls for preloaded PNGs. SDL surfaces exist only
 * inside a call; callers get pixels of their own.
 */
#include "engine/assets/image_decoder.h"

#include "engine/assets/file_cache.h"
#include "engine/assets/surface_pixels.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <any>
#include <cctype>
#include <memory>
#include <string>

namespace engine {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBytesPerPixel = 4;
constexpr int kBitsPerPixel = 32;
constexpr int kOpaque = 255;

bool IsSvg(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // Lower-cased so that ".SVG" is recognised too; the cast to unsigned char keeps tolower defined
  // for bytes above 127.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".svg";
}

SurfacePtr Load(const std::filesystem::path& file, std::string_view bytes, int svg_width) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) throw AssetError(file.string(), "", SDL_GetError());
  SDL_Surface* loaded = nullptr;
  if (IsSvg(file)) {
    // A height of 0 lets the width decide and keeps the shape. This call leaves the stream open,
    // so it is closed here, while IMG_Load_RW below closes its own.
    loaded = IMG_LoadSizedSVG_RW(source, svg_width, 0);
    SDL_RWclose(source);
  } else {
    loaded = IMG_Load_RW(source, /*freesrc=*/1);
  }
  if (!loaded)
    throw AssetError(file.string(), "", std::string("cannot be decoded: ") + IMG_GetError());
  return SurfacePtr(loaded, &SDL_FreeSurface);
}

}  // namespace

PixelImage DecodeImage(const std::filesystem::path& file, int svg_width) {
  return DecodeImageBytes(file, ReadFileBytes(file), svg_width);
}

PixelImage DecodeImageBytes(const std::filesystem::path& file, std::string_view bytes,
                            int svg_width) {
  const SurfacePtr loaded = Load(file, bytes, svg_width);
  PixelImage image = ToPixelImage(loaded.get());
  // A failed conversion shows up as an empty image, which is turned into an error here so callers
  // get pixels or an exception.
  if (image.Empty()) throw AssetError(file.string(), "", SDL_GetError());
  return image;
}

void PremultiplyAlpha(PixelImage& image) {
  // With alpha 128, a channel of 200 becomes (25600 + 127) / 255 = 100. Running this twice on an
  // image would darken it twice.
  for (size_t at = 0; at + 3 < image.rgba.size(); at += kBytesPerPixel) {
    const unsigned alpha = image.rgba[at + 3];
    for (size_t channel = 0; channel < 3; ++channel) {
      // Rounded, so a fully opaque pixel keeps its colour exactly.
      image.rgba[at + channel] =
          static_cast<std::uint8_t>((image.rgba[at + channel] * alpha + kOpaque / 2) / kOpaque);
    }
  }
}

void UseImageDecoderForPreloads() {
  FileCache::Instance().SetDecoder(
      ".png",
      [](const std::filesystem::path& file, const std::string& bytes) -> std::any {
        // The any holds a PixelImage, the type a reader of the cache must cast to.
        return DecodeImageBytes(file, bytes);
      },
      FileCache::Decoding::OnUse);
}

bool SavePng(const std::filesystem::path& file, const PixelImage& image) {
  // The surface borrows the image's pixels without copying them, so the image must outlive it.
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, kBitsPerPixel, image.width * kBytesPerPixel,
                                         SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
    log::Warn("Could not write {}: {}", file.string(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
