/*
 * Finds the rectangle a sliced sprite is sure to cover with opaque pixels. IsSolidMiddle checks
 * the picture and SlicedMiddle the item's geometry, both using the same middle from MiddleUvs;
 * neither answer is enough alone. PixelsInside then turns a canvas rectangle into whole pixels.
 * Doubtful cases give false, nothing or a smaller rectangle.
 */
#include "engine/render/ui_occluders.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr int kBytesPerPixel = 4;
constexpr int kAlphaByte = 3;
// How near a vertex's texture coordinate must lie to count as inside the middle, and how near
// its place to where a square-on middle puts it, in canvas units.
constexpr float kUvSlack = 1e-4f;
constexpr float kPlaceSlack = 0.5f;

bool Sliced(const Sprite& sprite) {
  // The size checks also guard the divisions in MiddleUvs.
  return sprite.border != Vec4(0) && sprite.size.x > 0 && sprite.size.y > 0;
}

// The middle's texture coordinates: from the picture's lower left, inside its borders.
Rect MiddleUvs(const Sprite& sprite) {
  // Borders are in the picture's pixels, in the order left, bottom, right, top. A border of 16 all
  // round a 64-pixel picture leaves 0.25 to 0.75.
  const Vec2 low{sprite.border.x / sprite.size.x, sprite.border.y / sprite.size.y};
  const Vec2 high{1 - sprite.border.z / sprite.size.x, 1 - sprite.border.w / sprite.size.y};
  return {low, high - low};
}

bool Near(const Vec2& a, const Vec2& b) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(kUvSlack)));
}

bool Within(const Vec2& uv, const Rect& range) {
  return uv.x >= range.min.x - kUvSlack && uv.y >= range.min.y - kUvSlack &&
         uv.x <= range.Max().x + kUvSlack && uv.y <= range.Max().y + kUvSlack;
}

}  // namespace

bool IsSolidMiddle(const PixelImage& premultiplied, const Sprite& sprite) {
  if (!Sliced(sprite) || premultiplied.Empty()) return false;
  const Rect uvs = MiddleUvs(sprite);
  const auto column = [&](float u) {
    return static_cast<int>(std::floor(u * premultiplied.width));
  };
  // Rows run from the top.
  const auto row = [&](float v) {
    return static_cast<int>(std::floor((1 - v) * premultiplied.height));
  };
  // The far ends take in the pixel the edge falls on. In a 128-pixel raster, 0.25 to 0.75 checks
  // columns 32 to 96.
  const int left = std::max(0, column(uvs.min.x));
  const int right = std::min(premultiplied.width, column(uvs.Max().x) + 1);
  const int top = std::max(0, row(uvs.Max().y));
  const int bottom = std::min(premultiplied.height, row(uvs.min.y) + 1);
  // Without this, borders that leave no middle would pass as solid, with no pixel checked.
  if (left >= right || top >= bottom) return false;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const size_t at = (static_cast<size_t>(y) * premultiplied.width + x) * kBytesPerPixel;
      if (premultiplied.rgba[at + kAlphaByte] != kOpaque) return false;
    }
  }
  return true;
}

std::optional<Rect> SlicedMiddle(const UiDrawItem& item) {
  // A clip could cut the middle, and a tint with alpha below 1 would let things show through it.
  if (item.kind != UiDrawItem::Kind::Shape || item.clip || item.color.a < 1) return {};
  if (!Sliced(item.sprite) || item.sprite.Empty()) return {};
  const Rect uvs = MiddleUvs(item.sprite);
  if (uvs.size.x <= 0 || uvs.size.y <= 0) return {};
  std::vector<const UiVertex*> middle;
  Vec2 low{0, 0};
  Vec2 high{0, 0};
  Vec2 uv_low{0, 0};
  Vec2 uv_high{0, 0};
  for (const UiVertex& vertex : item.triangles) {
    // The range includes its edges, so border vertices that share the middle's corners are
    // gathered too; they must pass the place check as well.
    if (!Within(vertex.uv, uvs)) continue;
    const bool first = middle.empty();
    low = first ? vertex.position : glm::min(low, vertex.position);
    high = first ? vertex.position : glm::max(high, vertex.position);
    uv_low = first ? vertex.uv : glm::min(uv_low, vertex.uv);
    uv_high = first ? vertex.uv : glm::max(uv_high, vertex.uv);
    middle.push_back(&vertex);
  }
  // The whole middle, drawn: its corners' coordinates span the range.
  if (middle.size() < 3 || !Near(uv_low, uvs.min) || !Near(uv_high, uvs.Max())) return {};
  // Square to the screen and the right way round: each vertex where its coordinates say.
  const Vec2 span = uv_high - uv_low;
  for (const UiVertex* vertex : middle) {
    // Maps texture coordinates linearly onto the bounds. If 0.25 to 0.75 spans x from 10 to 110, a
    // vertex at 0.75 belongs at 110; mirrored, it lies at 10 and the item is refused. Rotation
    // fails in the same way.
    const Vec2 expected = low + (vertex->uv - uv_low) / span * (high - low);
    if (glm::any(glm::greaterThan(glm::abs(expected - vertex->position), Vec2(kPlaceSlack)))) {
      return {};
    }
  }
  return Rect{low, high - low};
}

PixelRect PixelsInside(const Rect& canvas, float units_per_pixel, int margin) {
  // Rounds inwards, so partly covered pixels are left out. From 10.2 to 50.7 at 0.5 units per
  // pixel, the edges are 21 and 101; a margin of 1 leaves 22 to 100, a width of 78.
  const int left = static_cast<int>(std::ceil(canvas.min.x / units_per_pixel)) + margin;
  const int bottom = static_cast<int>(std::ceil(canvas.min.y / units_per_pixel)) + margin;
  const int right = static_cast<int>(std::floor(canvas.Max().x / units_per_pixel)) - margin;
  const int top = static_cast<int>(std::floor(canvas.Max().y / units_per_pixel)) - margin;
  // A rectangle too small for its margin gets a size of zero, not a negative one.
  return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

}  // namespace engine
