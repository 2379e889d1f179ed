// The game's typeface: measures lines and renders them to pixels at any size, with or without
// an outline. It reads its file once and keeps the bytes, so changing size never touches the
// disk. Main thread only.
#pragma once

#include "engine/assets/image_decoder.h"
#include "engine/math/types.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Font {
 public:
  // Throws AssetError naming the file when it is missing or is no font.
  explicit Font(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The width of a line of text when a line is one unit high (ascent plus descent).
  float Measure(const std::string& text) const;
  // The point size whose line is about this many pixels high.
  int PointSizeForLineHeight(float pixels) const;
  // The pixel height of a line at a point size.
  int LineHeight(int point_size);

  // One line at a point size in a colour (straight alpha). With an outline of `outline`
  // pixels it is the outline's shape instead, larger by that much on every side, so that
  // drawing the fill `outline` pixels in from its corner lays the two exactly.
  PixelImage RenderLine(const std::string& text, int point_size, const Color& color,
                        int outline = 0);

 private:
  struct Faces;
  std::string bytes_;  // outlives the faces that read from it
  std::unique_ptr<Faces> faces_;
};

}  // namespace engine
