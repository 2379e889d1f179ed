/*
 * Checks how wide a picture has to be for the triangles that show it, and how sizes are rounded up
 * so that few distinct ones occur. PictureWidth is fed hand-made triangles with their uvs, so each
 * expected width can be worked out from drawn units over uv span.
 */
#include "engine/render/picture_scale.h"

#include "engine/render/raster_step.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<UiVertex> Quad(const Vec2& min, const Vec2& max, const Vec2& uv_min,
                           const Vec2& uv_max) {
  const UiVertex a{min, uv_min};
  const UiVertex b{{max.x, min.y}, {uv_max.x, uv_min.y}};
  const UiVertex c{max, uv_max};
  const UiVertex d{{min.x, max.y}, {uv_min.x, uv_max.y}};
  return {a, b, c, a, c, d};
}

TEST(PictureScaleTest, TheLeastStretchedTriangleSetsTheSize) {
  const Sprite wide{"ui/wide.svg", {100, 50}};
  const Sprite square{"ui/square.svg", {100, 100}};
  // A sliced square stretched to 400 x 100: its lower left corner is 20 units over a fifth.
  std::vector<UiVertex> sliced = Quad({0, 0}, {20, 20}, {0, 0}, {0.2f, 0.2f});
  // Stretched 360 units over 0.6 across, this alone would ask for 600; the corner's 20 over 0.2
  // asks for 100 and wins.
  const std::vector<UiVertex> middle = Quad({20, 20}, {380, 80}, {0.2f, 0.2f}, {0.8f, 0.8f});
  sliced.insert(sliced.end(), middle.begin(), middle.end());
  struct Case {
    const char* name;
    Sprite sprite;
    std::vector<UiVertex> triangles;
    Vec2 drawn_size;
    float expected;
  };
  // The half filled case draws 100 units over half the uv width, so the whole picture is 200 wide.
  const Case cases[] = {
      {"plain, twice natural", wide, Quad({0, 0}, {200, 100}, {0, 0}, {1, 1}), {200, 100}, 200},
      {"squashed: covers the taller way",
       square,
       Quad({0, 0}, {50, 100}, {0, 0}, {1, 1}),
       {50, 100},
       100},
      {"sliced: the corners' scale", square, sliced, {400, 100}, 100},
      {"half filled", wide, Quad({0, 0}, {100, 100}, {0, 0}, {0.5f, 1}), {200, 100}, 200},
      {"no triangles: the drawn size", wide, {}, {300, 150}, 300},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(PictureWidth(c.sprite, c.triangles, c.drawn_size), c.expected, 0.01f) << c.name;
  }
}

TEST(RasterStepTest, RoundsUpByAtMostAnEighthToFewDistinctSizes) {
  EXPECT_EQ(RoundUpToRasterStep(1), 1);
  EXPECT_EQ(RoundUpToRasterStep(64), 64);
  EXPECT_EQ(RoundUpToRasterStep(65), 72);
  // Counts the sizes that are their own step: eight for each of the six doublings from 32 to 2048,
  // and the end itself, 49 at most.
  int distinct = 0;
  for (int pixels = 32; pixels <= 2048; ++pixels) {
    const int stepped = RoundUpToRasterStep(pixels);
    ASSERT_GE(stepped, pixels);
    ASSERT_LE(stepped, pixels + pixels / 8 + 1) << pixels;
    ASSERT_EQ(RoundUpToRasterStep(stepped), stepped) << "a step rounds to itself";
    if (stepped == pixels) ++distinct;
  }
  EXPECT_LE(distinct, 6 * 8 + 1);  // eight a doubling
}

}  // namespace
}  // namespace engine
