/*
 * Checks that pictures from SVG and PNG sources come out as rows of four-byte RGBA pixels with
 * straight alpha, meaning colour not yet scaled by it. Files go through DecodeImage and bytes in
 * memory through DecodeImageBytes, while SavePng and PremultiplyAlpha are tested on small
 * hand-made images. Failures have to arrive as an AssetError carrying the path.
 */
#include "engine/assets/image_decoder.h"

#include "engine/core/errors.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Found from this source file's own path: two steps up from its folder, then down into
// render/fixtures. The source tree must therefore be in place when the tests run.
const std::filesystem::path kFixtures =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "render" / "fixtures";

TEST(ImageDecoderTest, DecodesSvgAtTheWidthAskedKeepingItsShapeOnAnyThread) {
  // A worker decodes, as the background loader does: no window, no GL context.
  auto decoded = std::async(std::launch::async,
                            [] { return DecodeImage(kFixtures / "button_green.svg", 320); });
  // get waits for the worker and rethrows here anything the decoder threw there.
  const PixelImage image = decoded.get();
  EXPECT_EQ(image.width, 320);
  EXPECT_EQ(image.height, 240);
  // An ASSERT, since the reads below index into the buffer and would run past the end of a shorter
  // one.
  ASSERT_EQ(image.rgba.size(), size_t{320} * 240 * 4);
  // The corner is clear, the middle the button's green.
  EXPECT_EQ(image.rgba[3], 0);
  // Byte offset of the pixel at column 160 of row 120: (120 * 320 + 160) * 4 = 154240. Adding 1
  // reaches its green and adding 3 its alpha.
  const size_t middle = (size_t{120} * 320 + 160) * 4;
  EXPECT_EQ(image.rgba[middle + 3], 255);
  EXPECT_EQ(image.rgba[middle + 1], 0xD4);

  EXPECT_EQ(DecodeImage(kFixtures / "red_dot.svg").width, 40) << "0: its own size";
}

TEST(ImageDecoderTest, PngSurvivesARoundTrip) {
  // The second pixel is half transparent with full blue, so a round trip that left colours scaled
  // by alpha would return about 128 in place of 255.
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
  // Two ways to fail: the first file exists but holds no picture, the second does not exist. Both
  // must report the full path.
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
  // At alpha 128, 255 becomes 128 and 128 becomes 128 * 128 / 255 = 64.25, stored as 64. At alpha
  // 255 colours stay as they are, at alpha 0 they all become 0, and alpha itself never changes.
  PixelImage image{3, 1, {255, 255, 255, 255, 255, 128, 0, 128, 200, 100, 50, 0}};
  PremultiplyAlpha(image);
  EXPECT_EQ(image.rgba,
            (std::vector<std::uint8_t>{255, 255, 255, 255, 128, 64, 0, 128, 0, 0, 0, 0}));
}

// Small PNG files of the kinds a decoder hands back in different surface formats.
struct PngCase {
  const char* label;
  // A view with its own length, because the data contains zero bytes that would cut a C string
  // short. It points at literals, which live as long as the program.
  std::string_view bytes;
  std::vector<std::uint8_t> rgba;  // two pixels, left to right
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PngCase's namespace.
// Failures then show the label instead of a dump of the bytes.
void PrintTo(const PngCase& png, std::ostream* out) { *out << png.label; }

class PngFormatsTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngFormatsTest, DecodesToStraightRgba) {
  const PixelImage image = DecodeImageBytes("two.png", GetParam().bytes);
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 1);
  EXPECT_EQ(image.rgba, GetParam().rgba);
}

using namespace std::string_view_literals;

// The expected pixels pin down what is easily lost in conversion: a fully clear pixel keeps its
// red (255, 0, 0, 0), a file without alpha gets 255, and grey is repeated over the three colours
// with its alpha kept. The sv suffix takes the length from the literal, zero bytes included.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PngFormatsTest,
    ::testing::Values(
        PngCase{"palette with alpha",
                "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00"
                "\x00\x02\x00\x00\x00\x01\x08\x03\x00\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00"
                "\x06\x50\x4c\x54\x45\xff\x00\x00\x00\x00\xff\x6c\xa1\xfd\x8e\x00\x00\x00"
                "\x02\x74\x52\x4e\x53\xff\x80\x08\x0f\xb3\x6a\x00\x00\x00\x0b\x49\x44\x41"
                "\x54\x78\x9c\x63\x60\x60\x04\x00\x00\x04\x00\x02\xbf\x7a\x3f\x4a\x00\x00"
                "\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
                {255, 0, 0, 255, 0, 0, 255, 128}},
        PngCase{"palette with a clear colour",
                "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00"
                "\x00\x02\x00\x00\x00\x01\x08\x03\x00\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00"
                "\x06\x50\x4c\x54\x45\xff\x00\x00\x00\x00\xff\x6c\xa1\xfd\x8e\x00\x00\x00"
                "\x01\x74\x52\x4e\x53\x00\x40\xe6\xd8\x66\x00\x00\x00\x0b\x49\x44\x41\x54"
                "\x78\x9c\x63\x60\x60\x04\x00\x00\x04\x00\x02\xbf\x7a\x3f\x4a\x00\x00\x00"
                "\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
                {255, 0, 0, 0, 0, 0, 255, 255}},
        PngCase{"colour without alpha",
                "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00"
                "\x00\x02\x00\x00\x00\x01\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00"
                "\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xc0\xf0\x9f\x01\x00\x07\xff"
                "\x01\xff\x01\x7f\x89\xa7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
                {255, 0, 0, 255, 0, 255, 0, 255}},
        PngCase{"grey with alpha",
                "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00"
                "\x00\x02\x00\x00\x00\x01\x08\x04\x00\x00\x00\x5e\x2b\xb7\x01\x00\x00\x00"
                "\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xff\x9f\xc1\x01\x00\x07\x3e\x02\x3f"
                "\x28\xd3\x40\xca\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
                {255, 255, 255, 255, 0, 0, 0, 64}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "grey with
      // alpha" becomes "grey_with_alpha". Names must also be unique within the suite, so labels
      // have to differ in more than punctuation.
      std::string name = info.param.label;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace engine
