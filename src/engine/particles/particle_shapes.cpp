#include "engine/particles/particle_shapes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Samples a side within each pixel, so edges come out smooth.
constexpr int kSamplesAcross = 4;
constexpr size_t kStarPoints = 5;
constexpr float kStarOuter = 0.97f;
constexpr float kStarInner = 0.45f;
constexpr float kDiscRadius = 0.92f;
constexpr float kSquareHalf = 0.8f;
// A sparkle's four points: the lower the power, the thinner they are.
constexpr float kSparklePower = 0.5f;
constexpr float kSparkleGlow = 0.45f;
// The heart's curve spans about 2.3 across; this brings it into the square with a margin.
constexpr float kHeartScale = 1.3f;
constexpr float kHeartLift = 0.12f;
// A drop: a ball low down, drawn out to a point at the top.
constexpr Vec2 kDropCenter{0, -0.33f};
constexpr float kDropRadius = 0.6f;
constexpr float kDropTip = 0.97f;

// The star's outline, its first point straight up.
std::array<Vec2, 2 * kStarPoints> StarOutline() {
  std::array<Vec2, 2 * kStarPoints> outline;
  for (size_t i = 0; i < outline.size(); ++i) {
    const float angle = glm::half_pi<float>() +
                        glm::pi<float>() * static_cast<float>(i) / static_cast<float>(kStarPoints);
    const float reach = i % 2 == 0 ? kStarOuter : kStarInner;
    outline[i] = {std::cos(angle) * reach, std::sin(angle) * reach};
  }
  return outline;
}

bool InStar(const Vec2& p) {
  static const std::array<Vec2, 2 * kStarPoints> outline = StarOutline();
  // Even-odd: a ray to the right crosses the outline an odd number of times from inside.
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2& a = outline[i];
    const Vec2& b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

bool InHeart(const Vec2& p) {
  const float x = p.x * kHeartScale;
  const float y = p.y * kHeartScale + kHeartLift;
  const float round = x * x + y * y - 1;
  return round * round * round - x * x * y * y * y <= 0;
}

bool InDrop(const Vec2& p) {
  if (glm::length(p - kDropCenter) <= kDropRadius) return true;
  // The two straight sides run from the tip to where they touch the ball.
  const Vec2 tip{0, kDropTip};
  const Vec2 from_tip = p - tip;
  const float tip_to_center = tip.y - kDropCenter.y;
  const float half_angle = std::asin(kDropRadius / tip_to_center);
  const float side_length = std::sqrt(tip_to_center * tip_to_center - kDropRadius * kDropRadius);
  const float down = -from_tip.y;
  if (down <= 0) return false;
  const float angle = std::atan2(std::abs(from_tip.x), down);
  return angle <= half_angle && down <= side_length * std::cos(half_angle);
}

bool InSparkle(const Vec2& p) {
  return std::pow(std::abs(p.x), kSparklePower) + std::pow(std::abs(p.y), kSparklePower) <= 1;
}

bool Inside(ParticleShape shape, const Vec2& p) {
  switch (shape) {
    case ParticleShape::Disc:
      return glm::length(p) <= kDiscRadius;
    case ParticleShape::Star:
      return InStar(p);
    case ParticleShape::Heart:
      return InHeart(p);
    case ParticleShape::Sparkle:
      return InSparkle(p);
    case ParticleShape::Square:
      return std::abs(p.x) <= kSquareHalf && std::abs(p.y) <= kSquareHalf;
    case ParticleShape::Drop:
      return InDrop(p);
    case ParticleShape::SoftCircle:
      return false;
  }
  return false;
}

// A soft fall-off from the middle to nothing at the edge of the square's inscribed circle.
float Glow(const Vec2& p) {
  const float fall = std::clamp(1 - glm::dot(p, p), 0.0f, 1.0f);
  return fall * fall;
}

// How much of the shape covers the pixel whose middle is at `center` (each pixel `pixel` wide).
float Coverage(ParticleShape shape, const Vec2& center, float pixel) {
  if (shape == ParticleShape::SoftCircle) return Glow(center);
  int hits = 0;
  for (int row = 0; row < kSamplesAcross; ++row) {
    for (int column = 0; column < kSamplesAcross; ++column) {
      const Vec2 offset{(static_cast<float>(column) + 0.5f) / kSamplesAcross - 0.5f,
                        (static_cast<float>(row) + 0.5f) / kSamplesAcross - 0.5f};
      if (Inside(shape, center + offset * pixel)) ++hits;
    }
  }
  const float covered = static_cast<float>(hits) / (kSamplesAcross * kSamplesAcross);
  if (shape == ParticleShape::Sparkle) return std::max(covered, kSparkleGlow * Glow(center));
  return covered;
}

}  // namespace

PixelImage DrawParticleShape(ParticleShape shape, int pixels) {
  PixelImage image;
  image.width = std::max(1, pixels);
  image.height = image.width;
  image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
  const float pixel = 2.0f / static_cast<float>(image.width);
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      // From -1 to 1 across, y up: the first row is the top.
      const Vec2 center{-1 + (static_cast<float>(column) + 0.5f) * pixel,
                        1 - (static_cast<float>(row) + 0.5f) * pixel};
      const auto value =
          static_cast<std::uint8_t>(std::lround(Coverage(shape, center, pixel) * 255));
      const size_t at = (static_cast<size_t>(row) * image.width + column) * 4;
      image.rgba[at] = image.rgba[at + 1] = image.rgba[at + 2] = image.rgba[at + 3] = value;
    }
  }
  return image;
}

}  // namespace engine
