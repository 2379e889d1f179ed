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

 private:
  struct Raster {
    int width = 0;
    gl::Texture texture;
  };
  struct Entry {
    std::shared_ptr<const std::string> bytes;  // an SVG's source, kept to draw other sizes
    std::vector<Raster> rasters;               // by width, smallest first
    bool failed = false;
  };

  GLuint Make(Entry& entry, const std::string& path, int width);
  // Premultiplies the pixels (its own copy) and sends them.
  static GLuint Insert(Entry& entry, PixelImage premultiplied, int listed_width);

  std::unordered_map<std::string, Entry> entries_;
};

// Whether an asset path names an SVG.
bool IsSvgPath(const std::string& path);

}  // namespace engine
