#include "engine/assets/image_decoder.h"

#include "engine/core/errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>

namespace engine {
namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "render" / "fixtures";

TEST(ImageDecoderTest, DecodesSvgAtTheWidthAskedKeepingItsShapeOnAnyThread) {
  // A worker decodes, as the background loader does: no window, no GL context.
  auto decoded = std::async(std::launch::async,
                            [] { return DecodeImage(kFixtures / "button_green.svg", 320); });
  const PixelImage image = decoded.get();
  EXPECT_EQ(image.width, 320);
  EXPECT_EQ(image.height, 240);
  ASSERT_EQ(image.rgba.size(), size_t{320 * 240 * 4});
  // The corner is clear, the middle the button's green.
  EXPECT_EQ(image.rgba[3], 0);
  const size_t middle = (120 * 320 + 160) * 4;
  EXPECT_EQ(image.rgba[middle + 3], 255);
  EXPECT_EQ(image.rgba[middle + 1], 0xD4);

  EXPECT_EQ(DecodeImage(kFixtures / "red_dot.svg").width, 40) << "0: its own size";
}

TEST(ImageDecoderTest, PngSurvivesARoundTrip) {
  PixelImage image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "two.png";
  ASSERT_TRUE(SavePng(file, image));
  const PixelImage read = DecodeImage(file);
  EXPECT_EQ(read.width, 2);
  EXPECT_EQ(read.height, 1);
  EXPECT_EQ(read.rgba, image.rgba);
}

TEST(ImageDecoderTest, ErrorsNameTheFile) {
  const std::filesystem::path garbage = std::filesystem::path(::testing::TempDir()) / "bad.png";
  std::ofstream(garbage) << "not a picture";
  for (const std::filesystem::path& file : {garbage, kFixtures / "missing.svg"}) {
    try {
      DecodeImage(file);
      ADD_FAILURE() << file << " decoded";
    } catch (const AssetError& error) {
      EXPECT_EQ(error.File(), file.string());
      EXPECT_NE(std::string(error.what()).find(file.filename().string()), std::string::npos);
    }
  }
}

TEST(ImageDecoderTest, PremultiplyingScalesColourByAlpha) {
  PixelImage image{3, 1, {255, 255, 255, 255, 255, 128, 0, 128, 200, 100, 50, 0}};
  PremultiplyAlpha(image);
  EXPECT_EQ(image.rgba,
            (std::vector<std::uint8_t>{255, 255, 255, 255, 128, 64, 0, 128, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
