/*
 * Keeps sprite textures by path, made on first demand. A pixel image gets one texture at its own
 * size; an SVG gets rasters of several widths, and a request takes the narrowest one wide enough
 * or has a new one made. Get and SolidMiddle both go through Find, so either may decode and
 * upload, and needs the GL context current.
 */
#include "engine/render/sprite_textures.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/file_cache.h"
#include "engine/core/log.h"
#include "engine/render/raster_step.h"
#include "engine/render/ui_occluders.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace engine {

namespace {

PixelImage Decode(const std::string& path, const std::string* bytes, int svg_width) {
  if (bytes) return DecodeImageBytes(AssetPath(path), *bytes, svg_width);
  return DecodeImage(AssetPath(path), svg_width);
}

}  // namespace

bool IsSvgPath(const std::string& path) {
  return path.size() >= 4 && (path.ends_with(".svg") || path.ends_with(".SVG"));
}

GLuint SpriteTextures::Get(const Sprite& sprite, float width, float units_per_pixel) {
  const Raster* raster = Find(sprite, width, units_per_pixel);
  return raster ? raster->texture.Get() : 0;
}

bool SpriteTextures::SolidMiddle(const Sprite& sprite, float width, float units_per_pixel) {
  const Raster* raster = Find(sprite, width, units_per_pixel);
  return raster && raster->solid_middle;
}

const SpriteTextures::Raster* SpriteTextures::Find(const Sprite& sprite, float width,
                                                   float units_per_pixel) {
  Entry& entry = entries_[sprite.path];
  if (entry.failed) return nullptr;
  if (!IsSvgPath(sprite.path)) {
    return entry.rasters.empty() ? Make(entry, sprite, 0) : &entry.rasters.front();
  }
  // 100 units at 0.75 units a pixel come to 133.3, so 134 pixels are needed; a width of 0 still
  // asks for 1.
  const int needed = std::max(1, static_cast<int>(std::ceil(width / units_per_pixel)));
  for (const Raster& raster : entry.rasters) {
    if (raster.width >= needed) return &raster;
  }
  return Make(entry, sprite, RoundUpToRasterStep(needed));
}

const SpriteTextures::Raster* SpriteTextures::Make(Entry& entry, const Sprite& sprite, int width) {
  const std::string& path = sprite.path;
  try {
    FileCache& files = FileCache::Instance();
    if (!IsSvgPath(path)) {
      // The texture is kept for good, so the cache's decoded pixels are taken, not copied.
      auto decoded = files.Take(path);
      // Tries the pixels decoded ahead, then the cached bytes, then the file itself, which Decode
      // reads when the bytes are null.
      PixelImage image = decoded ? std::any_cast<PixelImage&&>(std::move(*decoded))
                                 : Decode(path, files.Bytes(path).get(), 0);
      const int width = image.width;
      return &Insert(entry, sprite, std::move(image), width);
    }
    // The entry holds on to the SVG's source, so a wider raster later on reads no file.
    if (!entry.bytes) entry.bytes = files.Bytes(path);
    if (!entry.bytes) {
      entry.bytes = std::make_shared<const std::string>(ReadFileBytes(AssetPath(path)));
    }
    // Listed under the width asked for: the raster's own may come out a pixel short.
    return &Insert(entry, sprite, Decode(path, entry.bytes.get(), width), width);
  } catch (const std::exception& error) {
    // Failure is final for this path: Find then returns null at once, and the file is neither
    // retried nor logged again on every frame.
    entry.failed = true;
    log::Error("A sprite cannot be drawn: {}", error.what());
    return nullptr;
  }
}

const SpriteTextures::Raster& SpriteTextures::Insert(Entry& entry, const Sprite& sprite,
                                                     PixelImage premultiplied, int listed_width) {
  // Comes before both the upload and the solid test, which read the premultiplied pixels.
  PremultiplyAlpha(premultiplied);
  Raster raster{
      listed_width,
      gl::MakeTexture(premultiplied.width, premultiplied.height, premultiplied.rgba.data(),
                      gl::TextureSpace::Plain, false, gl::TextureScale::AsRasterised),
      IsSolidMiddle(premultiplied, sprite)};
  // Widths stay unique and ascending, which lets Find stop at the first raster wide enough. This
  // may drop or move rasters, so a pointer from Find is for immediate use.
  std::erase_if(entry.rasters, [&](const Raster& r) { return r.width == listed_width; });
  const auto at = std::find_if(entry.rasters.begin(), entry.rasters.end(),
                               [&](const Raster& r) { return r.width > listed_width; });
  return *entry.rasters.insert(at, std::move(raster));
}

}  // namespace engine
