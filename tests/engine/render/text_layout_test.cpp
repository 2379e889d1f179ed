#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Every character is half as wide as a line is high.
float HalfEmMeasure(const std::string& text) { return 0.5f * static_cast<float>(text.size()); }

TEST(TextLayoutTest, BreaksAtNewlinesAndWrapsAtSpacesToTheWidth) {
  struct Case {
    const char* text;
    float width;
    bool wrap;
    Lines expected;
  };
  // At size 10 each character is 5 units wide.
  const Case cases[] = {
      {"Hello world", 20, false, {"Hello world"}},  // no wrapping: it may overflow
      {"one\ntwo", 200, false, {"one", "two"}},
      {"Hello big world", 50, true, {"Hello big", "world"}},
      {"Hello big world", 75, true, {"Hello big world"}},          // exactly fits
      {"a enormousword b", 30, true, {"a", "enormousword", "b"}},  // a long word stands alone
      {"ab cd\n\nef gh", 30, true, {"ab cd", "", "ef gh"}},
  };
  for (const Case& c : cases) {
    const TextBox box{{c.width, 100}, 10, 1, c.wrap, false};
    const TextLayout layout = LayOutText(c.text, box, HalfEmMeasure);
    EXPECT_EQ(layout.lines, c.expected) << c.text;
    EXPECT_EQ(layout.font_size, 10) << c.text;
  }
}

TEST(TextLayoutTest, BestFitShrinksToTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    Vec2 box;
    bool wrap;
    float expected_size;
    size_t expected_lines;
  };
  const Case cases[] = {
      {"Hello world", {100, 100}, false, 10, 1},  // fits already: unchanged
      {"Hello world", {33, 100}, false, 6, 1},    // too wide: 11 characters in 33 units
      {"a\nb\nc\nd", {100, 20}, false, 5, 4},     // too tall: four lines in 20 units
      // Wrapped, four words of 20 units fit one a line at size 5.
      {"aaaa aaaa aaaa aaaa", {20, 20}, true, 5, 4},
  };
  for (const Case& c : cases) {
    const TextBox box{c.box, 10, 1, c.wrap, true};
    const TextLayout layout = LayOutText(c.text, box, HalfEmMeasure);
    EXPECT_NEAR(layout.font_size, c.expected_size, 0.01f) << c.text;
    EXPECT_EQ(layout.lines.size(), c.expected_lines) << c.text;
    EXPECT_LE(layout.Height(), c.box.y * 1.001f) << c.text;
  }
}

TEST(TextLayoutTest, HeightCountsLineSpacingBetweenLinesOnly) {
  const TextBox box{{100, 100}, 10, 1.5f, false, false};
  EXPECT_FLOAT_EQ(LayOutText("a", box, HalfEmMeasure).Height(), 10);
  EXPECT_FLOAT_EQ(LayOutText("a\nb\nc", box, HalfEmMeasure).Height(), 40);
}

}  // namespace
}  // namespace engine
