/*
 * Checks the halving step of a mip chain: the sizes it gives, how it averages colour and alpha,
 * and that it leaves a flat image unchanged.
 */
#include "engine/render/mip_chain.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

MipLevel Checker(int width, int height, std::uint8_t dark, std::uint8_t light) {
  MipLevel level{width, height, {}};
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const std::uint8_t value = (row + column) % 2 == 0 ? dark : light;
      // Alpha is light in both kinds of pixel, so averaging must return it unchanged.
      level.rgba.insert(level.rgba.end(), {value, value, value, light});
    }
  }
  return level;
}

TEST(MipChainTest, HalvesEachWayDownToOnePixel) {
  struct Case {
    int width, height, half_width, half_height;
  };
  for (const Case& c :
       {Case{256, 256, 128, 128}, Case{5, 3, 2, 1}, Case{1, 8, 1, 4}, Case{1, 1, 1, 1}}) {
    // Odd sizes round down, 5 x 3 to 2 x 1, but a side never falls below 1.
    const MipLevel half = HalfSize(Checker(c.width, c.height, 0, 255), false);
    EXPECT_EQ(half.width, c.half_width) << c.width << "x" << c.height;
    EXPECT_EQ(half.height, c.half_height) << c.width << "x" << c.height;
    EXPECT_EQ(half.rgba.size(), static_cast<size_t>(c.half_width) * c.half_height * 4);
  }
}

TEST(MipChainTest, AveragesColourInLinearLightOnlyForSrgb) {
  // Black and white pixels in equal parts are half as bright in light: 188 in sRGB, not 128.
  const MipLevel checker = Checker(4, 4, 0, 255);
  const MipLevel srgb = HalfSize(checker, true);
  const MipLevel plain = HalfSize(checker, false);
  // Each of the four pixels covers two dark and two light ones; the plain mean, 127.5, rounds up
  // to 128.
  for (size_t pixel = 0; pixel < 4; ++pixel) {
    EXPECT_EQ(srgb.rgba[pixel * 4], 188);
    EXPECT_EQ(plain.rgba[pixel * 4], 128);
    EXPECT_EQ(srgb.rgba[pixel * 4 + 3], 255) << "alpha is averaged as it is";
  }
}

TEST(MipChainTest, AFlatColourStaysTheSame) {
  const MipLevel flat = HalfSize(Checker(6, 6, 77, 77), true);
  // Alpha is 77 too, so one check fits every byte.
  for (const std::uint8_t byte : flat.rgba) EXPECT_EQ(byte, 77);
}

}  // namespace
}  // namespace engine
