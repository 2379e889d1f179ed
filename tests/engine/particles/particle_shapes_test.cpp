#include "engine/particles/particle_shapes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kPixels = 64;

// The alpha at a point from -1 to 1 across the picture, y up.
int AlphaAt(const PixelImage& image, const Vec2& point) {
  const int column = std::clamp(static_cast<int>((point.x + 1) / 2 * kPixels), 0, kPixels - 1);
  const int row = std::clamp(static_cast<int>((1 - point.y) / 2 * kPixels), 0, kPixels - 1);
  return image.rgba[(static_cast<size_t>(row) * kPixels + column) * 4 + 3];
}

TEST(ParticleShapesTest, EachShapeCoversItsOwnOutlineUprightAndPremultiplied) {
  struct Case {
    ParticleShape shape;
    Vec2 inside;
    Vec2 outside;
  };
  const Case cases[] = {
      {ParticleShape::SoftCircle, {0, 0}, {0.95f, 0.95f}},
      {ParticleShape::Disc, {0.6f, 0}, {0.8f, 0.8f}},
      {ParticleShape::Star, {0, 0.85f}, {0, -0.85f}},  // a point up, a notch down
      {ParticleShape::Heart, {0, -0.7f}, {0, 0.8f}},   // its tip down, its notch up
      {ParticleShape::Sparkle, {0.5f, 0}, {0.7f, 0.7f}},
      {ParticleShape::Square, {0.75f, 0.75f}, {0.9f, 0}},
      {ParticleShape::Drop, {0, 0.85f}, {0.5f, 0.7f}},  // drawn out to a point at the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    const PixelImage image = DrawParticleShape(c.shape, kPixels);
    ASSERT_EQ(image.width, kPixels);
    ASSERT_EQ(image.height, kPixels);
    EXPECT_GT(AlphaAt(image, c.inside), 100);
    EXPECT_EQ(AlphaAt(image, c.outside), 0);
    EXPECT_EQ(AlphaAt(image, {-1, -1}), 0);
    // White, premultiplied: each colour equals its alpha.
    for (size_t at = 0; at < image.rgba.size(); at += 4) {
      ASSERT_EQ(image.rgba[at], image.rgba[at + 3]);
    }
  }
}

}  // namespace
}  // namespace engine
