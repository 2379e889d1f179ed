#include "engine/particles/particle_values.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(ParticleValuesTest, CurvesAndGradientsRunStraightBetweenKeysAndFlatBeyondThem) {
  // Keys given out of order are sorted.
  const Curve curve{{1, 0}, {0.2f, 2}, {0.6f, 4}};
  struct Case {
    float time;
    float value;
  };
  for (const Case c : {Case{-1, 2}, Case{0.2f, 2}, Case{0.4f, 3}, Case{0.8f, 2}, Case{2, 0}}) {
    EXPECT_NEAR(curve.At(c.time), c.value, 1e-5f) << c.time;
  }
  EXPECT_EQ(Curve().At(0.3f), 1);

  const Gradient gradient({{0, Color::Hex(0xFF0000)}, {1, Color::Hex(0x0000FF)}},
                          {{0.5f, 1}, {1, 0}});
  const Color early = gradient.At(0.25f);
  EXPECT_NEAR(early.r, 0.75f, 1e-5f);
  EXPECT_NEAR(early.b, 0.25f, 1e-5f);
  EXPECT_NEAR(early.a, 1, 1e-5f);  // before the first alpha key
  EXPECT_NEAR(gradient.At(0.75f).a, 0.5f, 1e-5f);
  // Without alpha keys the colour keys' own alpha counts.
  EXPECT_NEAR(Gradient({{0, Color{1, 1, 1, 0}}, {1, Color{1, 1, 1, 1}}}).At(0.5f).a, 0.5f, 1e-5f);
}

TEST(ParticleValuesTest, PicksStayWithinTheirRangesAndPalettes) {
  Random random(3);
  const FloatRange range{2, 5};
  const ColorPick palette =
      ColorPick::OneOf({Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0x0000FF)});
  const ColorPick between = ColorPick::Between(Color::Hex(0x000000), Color::Hex(0xFFFFFF));
  std::set<float> seen;
  for (int i = 0; i < 200; ++i) {
    const float value = range.Pick(random);
    ASSERT_GE(value, 2);
    ASSERT_LE(value, 5);
    const Color picked = palette.Pick(random);
    ASSERT_EQ(picked.r + picked.g + picked.b, 1);  // exactly one of the three
    seen.insert(picked.r + 2 * picked.g);
    const Color grey = between.Pick(random);
    ASSERT_EQ(grey.r, grey.g);
    ASSERT_EQ(grey.g, grey.b);
  }
  EXPECT_EQ(seen.size(), 3u);  // every colour of the palette comes up
  // A constant draws nothing: the source goes on as if it had not been asked.
  Random left(9);
  Random right(9);
  EXPECT_EQ(FloatRange(4).Pick(left), 4);
  EXPECT_EQ(left.NextU32(), right.NextU32());
}

}  // namespace
}  // namespace engine
