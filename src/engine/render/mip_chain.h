// The smaller copies of a texture, made on the CPU. Asking the driver for them instead costs a
// software renderer a shader compile the first time it meets each texture format, a stall of
// a tenth of a second in whichever frame first shows a new texture; halving pixels here is a
// fraction of a millisecond for the game's textures.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, four bytes a pixel
};

// The level below `source`: half the size each way (at least 1), each pixel the average of the
// two-by-two block above it (the last row or column of an odd size counts once more). With
// `srgb` the colour channels are averaged in linear light, as a filtered sample would be, so a
// fine pattern fades to its true brightness; alpha is always averaged as it is.
MipLevel HalfSize(const MipLevel& source, bool srgb);

}  // namespace engine
