/*
 * Measures text and renders it to pixels through SDL_ttf, using two faces opened from the same
 * bytes in memory. One face stays at a fixed size and answers the measuring questions; the other
 * changes size and outline as rendering asks, and its last settings are remembered beside it. Each
 * font starts SDL_ttf for itself and stops it again when destroyed, after closing its faces.
 */
#include "engine/assets/font.h"

#include "engine/assets/file_cache.h"
#include "engine/assets/surface_pixels.h"
#include "engine/core/errors.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Measuring happens at one fixed size, whose glyphs stay cached; widths scale with size.
constexpr int kMeasurePointSize = 64;
constexpr float kChannelMax = 255.0f;

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t ToByte(float channel) {
  // Clamped before scaling, so a channel of 1.2 gives 255 and cannot wrap; 0.5 gives 127.5, which
  // rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * kChannelMax));
}

}  // namespace

struct Font::Faces {
  FontPtr measure{nullptr, &TTF_CloseFont};
  FontPtr raster{nullptr, &TTF_CloseFont};
  int raster_size = 0;
  int raster_outline = 0;
  bool ttf_started = false;

  ~Faces() {
    // Closed by hand, because members are destroyed only after this body has run, which would be
    // after TTF_Quit.
    measure.reset();
    raster.reset();
    if (ttf_started) TTF_Quit();
  }
};

Font::Font(const std::filesystem::path& file)
    : bytes_(ReadFileBytes(file)), faces_(std::make_unique<Faces>()) {
  if (TTF_Init() != 0) throw AssetError(file.string(), "", TTF_GetError());
  // Set only once TTF_Init has succeeded, so a start is matched by one stop even when opening a
  // face below throws.
  faces_->ttf_started = true;
  const auto open = [&](int point_size) {
    // The stream reads bytes_ in place, so bytes_ must not change while a face is open.
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    FontPtr font(source ? TTF_OpenFontRW(source, /*freesrc=*/1, point_size) : nullptr,
                 &TTF_CloseFont);
    if (!font) throw AssetError(file.string(), "", std::string("is no font: ") + TTF_GetError());
    // Light hinting keeps widths proportional to size, so measuring at one size holds for all.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
  };
  faces_->measure = open(kMeasurePointSize);
  faces_->raster = open(kMeasurePointSize);
  faces_->raster_size = kMeasurePointSize;
}

// Defaulted here, where Faces is complete, as its unique_ptr needs in order to delete it.
Font::~Font() = default;

float Font::Measure(const std::string& text) const {
  if (text.empty()) return 0;
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(faces_->measure.get(), text.c_str(), &width, &height);
  // A text 320 wide in a face 80 high measures 4, so at a line height of 20 it takes about 80.
  return static_cast<float>(width) / static_cast<float>(TTF_FontHeight(faces_->measure.get()));
}

int Font::PointSizeForLineHeight(float pixels) const {
  // A face 80 high at size 64 gives 1.25 pixels a point, so a 50 pixel line asks for size 40.
  const float per_point = static_cast<float>(TTF_FontHeight(faces_->measure.get())) /
                          static_cast<float>(kMeasurePointSize);
  return std::max(1, static_cast<int>(std::lround(pixels / per_point)));
}

int Font::LineHeight(int point_size) {
  TTF_Font* font = faces_->raster.get();
  // Changing the size drops the glyphs SDL_ttf has cached, so it is done only when the size
  // differs.
  if (faces_->raster_size != point_size) {
    TTF_SetFontSize(font, point_size);
    faces_->raster_size = point_size;
  }
  return TTF_FontHeight(font);
}

PixelImage Font::RenderLine(const std::string& text, int point_size, const Color& color,
                            int outline) {
  TTF_Font* font = faces_->raster.get();
  const int line_height = LineHeight(point_size);
  if (faces_->raster_outline != outline) {
    TTF_SetFontOutline(font, outline);
    faces_->raster_outline = outline;
  }
  PixelImage image;
  if (text.empty()) {
    // The image has no width and counts as empty, yet its height still lets a caller space out a
    // blank line.
    image.height = line_height + 2 * outline;
    return image;
  }
  const SDL_Color sdl_color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  const SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), sdl_color),
                            &SDL_FreeSurface);
  if (!rendered) return image;
  return ToPixelImage(rendered.get());
}

}  // namespace engine
