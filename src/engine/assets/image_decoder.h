// Turns PNG and SVG files into RGBA pixels, and pixels back into a PNG. Safe to call from a
// worker thread: it touches no graphics device, so a background loader can decode ahead of
// need and the renderer only uploads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// Pixels in rows from the top, four bytes each: red, green, blue, alpha.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
};

// Decodes a PNG or SVG file. An SVG is drawn `svg_width` pixels wide keeping its shape (0: its
// own size); a PNG ignores it. The alpha is straight (not multiplied into the colour). Throws
// AssetError naming the file when it is missing or cannot be decoded.
PixelImage DecodeImage(const std::filesystem::path& file, int svg_width = 0);
// The same, from the file's bytes already in memory; `file` names it in errors and tells SVG
// from PNG by its ending.
PixelImage DecodeImageBytes(const std::filesystem::path& file, std::string_view bytes,
                            int svg_width = 0);

// Multiplies each pixel's colour by its alpha, as blending with premultiplied alpha needs.
void PremultiplyAlpha(PixelImage& image);

// Has the file cache decode preloaded PNG files when they are first asked for, from the bytes it
// holds: a picture decoded takes several times the memory of its file, and many are never shown
// while the game runs, and decoding one takes a millisecond or two. SVGs stay bytes too: they are
// drawn at the size they appear at, once that is known.
void UseImageDecoderForPreloads();

// Writes the pixels as a PNG; false (and a logged warning naming the file) when it cannot.
bool SavePng(const std::filesystem::path& file, const PixelImage& image);

}  // namespace engine
