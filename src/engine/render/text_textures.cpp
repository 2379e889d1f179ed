/*
 * Turns a canvas text into a textured quad. Get lays the text out through a cache, looks for a
 * raster of the same look that is large enough, has Rasterise make one if there is none, and
 * scales its pixel measures back to the rectangle's units. Both caches stamp what they hand out
 * with the frame counter, which EndFrame advances and checks when it sweeps. Pixel rows run
 * downwards while the rectangle's units run upwards.
 */
#include "engine/render/text_textures.h"

#include "engine/render/raster_step.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The outline is drawn twice, once dropped by this share of its width: a lip under the
// letters, as on the toy buttons.
constexpr float kOutlineDrop = 0.6f;
constexpr int kSmallestLinePixels = 2;
// With a sweep every 60 frames, an entry goes between 301 and 360 frames after its last use.
constexpr long long kForgetAfterFrames = 300;
constexpr long long kSweepEveryFrames = 60;
constexpr int kBytesPerPixel = 4;
constexpr int kOpaque = 255;

// Lays premultiplied pixels over others at a place, clipped to the canvas.
void CompositeOver(PixelImage& canvas, const PixelImage& source, int left, int top) {
  for (int row = 0; row < source.height; ++row) {
    const int y = top + row;
    if (y < 0 || y >= canvas.height) continue;
    for (int column = 0; column < source.width; ++column) {
      const int x = left + column;
      if (x < 0 || x >= canvas.width) continue;
      const size_t from = (static_cast<size_t>(row) * source.width + column) * kBytesPerPixel;
      const size_t to = (static_cast<size_t>(y) * canvas.width + x) * kBytesPerPixel;
      // Premultiplied "over": the source is added as it is and what lies below is scaled by the
      // source's missing alpha. Adding half of 255 rounds to nearest: a channel of 200 under alpha
      // 128 keeps (200 * 127 + 127) / 255 = 100. The cap stops a byte from wrapping should a
      // source channel exceed its alpha.
      const unsigned keep = kOpaque - source.rgba[from + 3];
      for (size_t channel = 0; channel < kBytesPerPixel; ++channel) {
        const unsigned below = (canvas.rgba[to + channel] * keep + kOpaque / 2) / kOpaque;
        canvas.rgba[to + channel] = static_cast<std::uint8_t>(
            std::min<unsigned>(kOpaque, source.rgba[from + channel] + below));
      }
    }
  }
}

// The share of a line's spare width that goes on its left. Get uses it to place the block in the
// rectangle and Rasterise to place lines within the block, so the two must agree.
float AlignShare(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return 0;
    case TextAlign::Center:
      return 0.5f;
    case TextAlign::Right:
      return 1;
  }
  return 0.5f;
}

// Names what a raster looks like apart from its size, so that one list holds all sizes of the same
// picture. The fill's alpha is left out because Rasterise draws the fill opaque; the outline's
// alpha is baked into the pixels, so it counts.
std::string RasterKey(const TextLayout& layout, const UiDrawItem& item) {
  std::string lines;
  for (const std::string& line : layout.lines) lines += line + '\n';
  const Color& fill = item.color;
  const Color& outline = item.outline_color;
  // As a share, an outline of 2 on size 20 and one of 4 on size 40 both give 0.1 and can use the
  // same raster. The floor keeps the division from zero.
  const float outline_share = item.outline_width / std::max(item.font_size, 1e-6f);
  return fmt::format("{}|{}|{}|{},{},{}|{},{},{},{}|{}", lines, static_cast<int>(item.align),
                     layout.line_spacing, fill.r, fill.g, fill.b, outline.r, outline.g, outline.b,
                     outline.a, item.outline_width > 0 ? outline_share : 0.0f);
}

}  // namespace

TextTextures::TextTextures(const std::filesystem::path& font_file) : font_(font_file) {}

const TextLayout& TextTextures::Layout(const UiDrawItem& item, const Vec2& rect_size) {
  // Whatever LayOutText reads from the item must be in this key, or a changed text would get a
  // stale layout. Colours and alignment do not move line breaks and stay out.
  const std::string key =
      fmt::format("{}|{}|{},{}|{}|{}{}", item.text, item.font_size, rect_size.x, rect_size.y,
                  item.line_spacing, item.wrap ? 'w' : '-', item.best_fit ? 'b' : '-');
  auto found = layouts_.find(key);
  if (found == layouts_.end()) {
    const TextBox box{rect_size, item.font_size, item.line_spacing, item.wrap, item.best_fit};
    TextLayout layout =
        LayOutText(item.text, box, [this](const std::string& line) { return font_.Measure(line); });
    found = layouts_.emplace(key, CachedLayout{std::move(layout), 0}).first;
  }
  found->second.last_used = frame_;
  // The reference outlives later insertions, as the map's elements do not move, but not a sweep in
  // EndFrame that drops the entry.
  return found->second.layout;
}

std::optional<TextTextures::Quad> TextTextures::Get(const UiDrawItem& item, const Vec2& rect_size,
                                                    float units_per_pixel) {
  if (item.text.empty() || item.font_size <= 0) return std::nullopt;
  const TextLayout& layout = Layout(item, rect_size);
  // The layout's size counts, not the item's, as best fit may have shrunk it. A size of 20 at 0.5
  // units per pixel needs 40 pixels.
  const int needed = static_cast<int>(std::ceil(layout.font_size / units_per_pixel));
  if (needed < kSmallestLinePixels) return std::nullopt;

  std::vector<Raster>& rasters = rasters_[RasterKey(layout, item)];
  // The list is sorted by listed_pixels, so the first match is the smallest raster that will do.
  // The size asked for is compared, not the height the font gave: a font that falls a little short
  // would otherwise have its raster made again at each use.
  auto raster = std::find_if(rasters.begin(), rasters.end(),
                             [needed](const Raster& r) { return r.listed_pixels >= needed; });
  if (raster == rasters.end()) {
    std::optional<Raster> made = Rasterise(layout, item, RoundUpToRasterStep(needed));
    if (!made) return std::nullopt;
    // Inserting before the first larger raster keeps the order the search above relies on.
    raster = rasters.insert(
        std::find_if(rasters.begin(), rasters.end(),
                     [&](const Raster& r) { return r.listed_pixels > made->listed_pixels; }),
        std::move(*made));
  }
  raster->last_used = frame_;

  // From the raster's pixels to the rectangle's units.
  const float scale = layout.font_size / static_cast<float>(raster->line_pixels);
  const Vec2 block = raster->block * scale;
  const float left = (rect_size.x - block.x) * AlignShare(item.align);
  float top = rect_size.y;
  if (item.vertical_align == TextVerticalAlign::Middle) top = (rect_size.y + block.y) / 2;
  if (item.vertical_align == TextVerticalAlign::Bottom) top = block.y;
  const float outline = static_cast<float>(raster->outline) * scale;
  const float drop = static_cast<float>(raster->drop) * scale;
  return Quad{raster->texture.Get(),
              {left - outline, top - block.y - outline - drop},
              {left + block.x + outline, top + outline}};
}

std::optional<TextTextures::Raster> TextTextures::Rasterise(const TextLayout& layout,
                                                            const UiDrawItem& item,
                                                            int line_pixels) {
  const int point_size = font_.PointSizeForLineHeight(static_cast<float>(line_pixels));
  // The font may not hit the height asked for exactly, so the real one is read back and all
  // measures below follow from it.
  const int line_height = font_.LineHeight(point_size);
  const bool outlined = item.outline_width > 0 && item.outline_color.a > 0;
  // The outline keeps its share of the letters' size when best fit shrinks them.
  const float outline_share = item.outline_width / item.font_size;
  // At least one pixel, so that a thin outline does not vanish at small sizes. Width 2 on size 20
  // with 50-pixel lines gives 5, and a drop of 3.
  const int outline = outlined ? std::max(1, static_cast<int>(std::lround(
                                                 outline_share * static_cast<float>(line_height))))
                               : 0;
  const int drop = static_cast<int>(std::lround(static_cast<float>(outline) * kOutlineDrop));
  const float advance = static_cast<float>(line_height) * layout.line_spacing;

  // The fill is opaque here; the item's alpha fades the whole picture when it is drawn.
  const Color fill = item.color.WithAlpha(1);
  std::vector<PixelImage> fills;
  int widest = 0;
  for (const std::string& line : layout.lines) {
    fills.push_back(font_.RenderLine(line, point_size, fill));
    PremultiplyAlpha(fills.back());
    widest = std::max(widest, fills.back().width);
  }
  // No line has any width, as with a text of newlines alone, so there is no picture to make.
  if (widest == 0) return std::nullopt;

  // The last line adds its full height, not an advance: three 50-pixel lines at spacing 1.2 take 2
  // * 60 + 50 = 170.
  const int lines_height =
      static_cast<int>(std::lround(advance * static_cast<float>(layout.lines.size() - 1))) +
      line_height;
  PixelImage canvas;
  canvas.width = widest + 2 * outline;
  // The drop adds room at the bottom only; Get's quad grows by the same amounts, or the picture
  // would be stretched.
  canvas.height = lines_height + 2 * outline + drop;
  canvas.rgba.assign(static_cast<size_t>(canvas.width) * canvas.height * kBytesPerPixel, 0);

  std::vector<glm::ivec2> origins;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const float slack = static_cast<float>(widest - fills[i].width);
    // Each offset is rounded from the exact product, so rounding errors do not add up from line to
    // line.
    origins.emplace_back(outline + static_cast<int>(std::lround(slack * AlignShare(item.align))),
                         outline + static_cast<int>(std::lround(advance * static_cast<float>(i))));
  }
  // Every outline before any fill, so that close lines' outlines never cover a fill.
  for (size_t i = 0; outline > 0 && i < layout.lines.size(); ++i) {
    if (fills[i].Empty()) continue;
    PixelImage shape = font_.RenderLine(layout.lines[i], point_size, item.outline_color, outline);
    PremultiplyAlpha(shape);
    CompositeOver(canvas, shape, origins[i].x - outline, origins[i].y - outline + drop);
    CompositeOver(canvas, shape, origins[i].x - outline, origins[i].y - outline);
  }
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    CompositeOver(canvas, fills[i], origins[i].x, origins[i].y);
  }

  Raster raster;
  raster.listed_pixels = line_pixels;
  raster.line_pixels = line_height;
  raster.outline = outline;
  raster.drop = drop;
  // Without the outline, so that adding one does not shift the letters when Get aligns the block.
  raster.block = {widest, lines_height};
  raster.texture = gl::MakeTexture(canvas.width, canvas.height, canvas.rgba.data(),
                                   gl::TextureSpace::Plain, false, gl::TextureScale::AsRasterised);
  raster.last_used = frame_;
  return raster;
}

void TextTextures::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEveryFrames != 0) return;
  const long long oldest = frame_ - kForgetAfterFrames;
  std::erase_if(layouts_, [oldest](const auto& entry) { return entry.second.last_used < oldest; });
  for (auto& [key, rasters] : rasters_) {
    // Sizes age separately: a large raster can go while a smaller one of the same text stays.
    // Lists left empty are dropped afterwards.
    std::erase_if(rasters, [oldest](const Raster& raster) { return raster.last_used < oldest; });
  }
  std::erase_if(rasters_, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace engine
