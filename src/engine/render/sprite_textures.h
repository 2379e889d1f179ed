// The canvas's pictures as textures, by path and size. A PNG has one texture; an SVG is drawn
// at the size it appears at (rounded up to a step), and any larger raster already made serves a
// smaller use, so a growing popup makes few. Each file is read once.
#pragma once

#include "engine/assets/image_decoder.h"
#include "engine/assets/sprite.h"
#include "engine/render/gl.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SpriteTextures {
 public:
  // The texture to draw a sprite with when its whole width spans `width` canvas units, or 0
  // when it cannot be loaded (logged once).
  GLuint Get(const Sprite& sprite, float width, float units_per_pixel);
  // Whether that texture is opaque all over the middle its slicing borders leave.
  bool SolidMiddle(const Sprite& sprite, float width, float units_per_pixel);

 private:
  struct Raster {
    int width = 0;
    gl::Texture texture;
    bool solid_middle = false;
  };
  struct Entry {
    std::shared_ptr<const std::string> bytes;  // an SVG's source, kept to draw other sizes
    std::vector<Raster> rasters;               // by width, smallest first
    bool failed = false;
  };

  // The raster Get draws with, made if need be; null when the sprite cannot be loaded.
  const Raster* Find(const Sprite& sprite, float width, float units_per_pixel);
  const Raster* Make(Entry& entry, const Sprite& sprite, int width);
  // Premultiplies the pixels (its own copy) and sends them.
  static const Raster& Insert(Entry& entry, const Sprite& sprite, PixelImage premultiplied,
                              int listed_width);

  std::unordered_map<std::string, Entry> entries_;
};

// Whether an asset path names an SVG.
bool IsSvgPath(const std::string& path);

}  // namespace engine
