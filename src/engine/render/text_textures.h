// The canvas's text as textures. Each text is laid out in its rectangle, rendered line by line
// (the outline pass under the fill, lines broken here so both agree) into one premultiplied
// picture, and kept by its content and size; any larger raster serves a smaller use. Texts
// unused for a few seconds are let go. When best fit shrinks a text its outline shrinks with it.
#pragma once

#include "engine/assets/font.h"
#include "engine/render/gl.h"
#include "engine/render/text_layout.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class TextTextures {
 public:
  explicit TextTextures(const std::filesystem::path& font_file);

  // Where a text's picture goes, in its rectangle's units from the rectangle's lower left.
  struct Quad {
    GLuint texture = 0;
    Vec2 min{0, 0};
    Vec2 max{0, 0};
  };
  // Nothing for empty text, or text too small to see.
  std::optional<Quad> Get(const UiDrawItem& item, const Vec2& rect_size, float units_per_pixel);
  // Counts frames and lets go of what has not been used for a while.
  void EndFrame();

 private:
  struct Raster {
    int listed_pixels = 0;  // the line height it was made for
    int line_pixels = 0;    // the line height it has
    int outline = 0;
    int drop = 0;
    Vec2 block{0, 0};  // pixels of the lines themselves, without outline
    gl::Texture texture;
    long long last_used = 0;
  };
  struct CachedLayout {
    TextLayout layout;
    long long last_used = 0;
  };

  const TextLayout& Layout(const UiDrawItem& item, const Vec2& rect_size);
  std::optional<Raster> Rasterise(const TextLayout& layout, const UiDrawItem& item,
                                  int line_pixels);

  Font font_;
  std::unordered_map<std::string, CachedLayout> layouts_;
  std::unordered_map<std::string, std::vector<Raster>> rasters_;
  long long frame_ = 0;
};

}  // namespace engine
