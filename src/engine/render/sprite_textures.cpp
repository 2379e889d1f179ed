#include "engine/render/sprite_textures.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/file_cache.h"
#include "engine/core/log.h"
#include "engine/render/raster_step.h"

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
  Entry& entry = entries_[sprite.path];
  if (entry.failed) return 0;
  if (!IsSvgPath(sprite.path)) {
    return entry.rasters.empty() ? Make(entry, sprite.path, 0)
                                 : entry.rasters.front().texture.Get();
  }
  const int needed = std::max(1, static_cast<int>(std::ceil(width / units_per_pixel)));
  for (const Raster& raster : entry.rasters) {
    if (raster.width >= needed) return raster.texture.Get();
  }
  return Make(entry, sprite.path, RoundUpToRasterStep(needed));
}

GLuint SpriteTextures::Make(Entry& entry, const std::string& path, int width) {
  try {
    FileCache& files = FileCache::Instance();
    if (!IsSvgPath(path)) {
      // The texture is kept for good, so the cache's decoded pixels are taken, not copied.
      auto decoded = files.Take(path);
      PixelImage image = decoded ? std::any_cast<PixelImage&&>(std::move(*decoded))
                                 : Decode(path, files.Bytes(path).get(), 0);
      const int width = image.width;
      return Insert(entry, std::move(image), width);
    }
    if (!entry.bytes) entry.bytes = files.Bytes(path);
    if (!entry.bytes) {
      entry.bytes = std::make_shared<const std::string>(ReadFileBytes(AssetPath(path)));
    }
    // Listed under the width asked for: the raster's own may come out a pixel short.
    return Insert(entry, Decode(path, entry.bytes.get(), width), width);
  } catch (const std::exception& error) {
    entry.failed = true;
    log::Error("A sprite cannot be drawn: {}", error.what());
    return 0;
  }
}

GLuint SpriteTextures::Insert(Entry& entry, PixelImage premultiplied, int listed_width) {
  PremultiplyAlpha(premultiplied);
  Raster raster{listed_width, gl::MakeTexture(premultiplied.width, premultiplied.height,
                                              premultiplied.rgba.data(), gl::TextureSpace::Plain,
                                              false, gl::TextureScale::AsRasterised)};
  const GLuint name = raster.texture.Get();
  std::erase_if(entry.rasters, [&](const Raster& r) { return r.width == listed_width; });
  const auto at = std::find_if(entry.rasters.begin(), entry.rasters.end(),
                               [&](const Raster& r) { return r.width > listed_width; });
  entry.rasters.insert(at, std::move(raster));
  return name;
}

}  // namespace engine
