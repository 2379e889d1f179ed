/*
 * Checks which part of a drawn UI shape may be taken to cover what lies behind it. A sliced item
 * built by hand goes through SlicedMiddle, a made-up image through IsSolidMiddle, and a rectangle
 * through PixelsInside. The geometry, opacity and rounding rules are tested apart, with no
 * renderer and no image file.
 */
#include "engine/render/ui_occluders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace engine {
namespace {

const Sprite kPanel{"ui/panel.svg", {100, 100}, {20, 20, 20, 20}};

// Two triangles share the diagonal from min to max, so each quad adds six vertices. Positions and
// texture coordinates run the same way along both axes.
void AddQuad(std::vector<UiVertex>& triangles, const Vec2& min, const Vec2& max, const Vec2& uv_min,
             const Vec2& uv_max) {
  const UiVertex a{min, uv_min};
  const UiVertex b{{max.x, min.y}, {uv_max.x, uv_min.y}};
  const UiVertex c{max, uv_max};
  const UiVertex d{{min.x, max.y}, {uv_min.x, uv_max.y}};
  triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

// The panel sliced over (0, 0) to (300, 200): a corner and the middle are enough here.
UiDrawItem SlicedPanel() {
  UiDrawItem item;
  item.sprite = kPanel;
  item.color = {1, 1, 1, 1};
  AddQuad(item.triangles, {0, 0}, {20, 20}, {0, 0}, {0.2f, 0.2f});
  // The 20-unit border of a 100-unit sprite ends at 0.2 and 0.8 in texture space, whatever size
  // the panel is stretched to.
  AddQuad(item.triangles, {20, 20}, {280, 180}, {0.2f, 0.2f}, {0.8f, 0.8f});
  return item;
}

TEST(UiOccludersTest, OnlyTheWholeSquareMiddleOfAFullStrengthSlicedShapeHides) {
  struct Case {
    const char* name;
    void (*change)(UiDrawItem&);
    bool hides;
  };
  const Case cases[] = {
      {"as drawn", [](UiDrawItem&) {}, true},
      {"faded", [](UiDrawItem& item) { item.color.a = 0.99f; }, false},
      {"clipped",
       [](UiDrawItem& item) {
         item.clip = Rect{{0, 0}, {50, 50}};
       },
       false},
      {"not sliced", [](UiDrawItem& item) { item.sprite.border = Vec4(0); }, false},
      {"a text", [](UiDrawItem& item) { item.kind = UiDrawItem::Kind::Text; }, false},
      {"turned",
       [](UiDrawItem& item) {
         for (UiVertex& vertex : item.triangles) {
           vertex.position = {vertex.position.x - vertex.position.y * 0.1f,
                              vertex.position.y + vertex.position.x * 0.1f};
         }
       },
       false},
      {"half its middle, as a fill draws it",
       [](UiDrawItem& item) {
         item.triangles.clear();
         // Half way from 20 to 280 is 150, and half way from 0.2 to 0.8 is 0.5: the quad is
         // upright and correctly mapped but stops short of the far border.
         AddQuad(item.triangles, {20, 20}, {150, 180}, {0.2f, 0.2f}, {0.5f, 0.8f});
       },
       false},
  };
  for (const Case& c : cases) {
    UiDrawItem item = SlicedPanel();
    c.change(item);
    const std::optional<Rect> middle = SlicedMiddle(item);
    EXPECT_EQ(middle.has_value(), c.hides) << c.name;
    if (middle && c.hides) {
      EXPECT_EQ(middle->min, Vec2(20, 20)) << c.name;
      EXPECT_EQ(middle->size, Vec2(260, 160)) << c.name;
    }
  }
}

TEST(UiOccludersTest, AMiddleIsSolidOnlyWhenEveryPixelInsideTheBordersIsOpaque) {
  // 10 x 10 pixels of the 100-unit panel: its middle is pixels 2 to 7 each way, and the check
  // takes in the border pixel past it too.
  constexpr size_t kSide = 10;
  constexpr size_t kBytesPerPixel = 4;
  PixelImage image{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * kBytesPerPixel, 255)};
  const auto alpha = [&image](size_t x, size_t y) -> std::uint8_t& {
    // Four bytes a pixel with alpha last: pixel (5, 3) has its alpha at (3 * 10 + 5) * 4 + 3 =
    // 143.
    return image.rgba[(y * kSide + x) * kBytesPerPixel + 3];
  };
  alpha(0, 0) = 0;  // a rounded corner, outside the middle
  EXPECT_TRUE(IsSolidMiddle(image, kPanel));
  alpha(5, 3) = 254;
  EXPECT_FALSE(IsSolidMiddle(image, kPanel));
  // Opaque again, so the next check can fail only because of the sprite, which is given no
  // borders.
  alpha(5, 3) = 255;
  EXPECT_FALSE(IsSolidMiddle(image, Sprite{"ui/icon.svg", {100, 100}}));
}

TEST(UiOccludersTest, PixelsInsideKeepTheMarginAndNeverGoNegative) {
  // At 0.5 units a pixel the left edge is 10.5 / 0.5 = 21, or 29 with the margin; the right edge
  // is 110.5 / 0.5 = 221, or 213.
  const PixelRect inside = PixelsInside({{10.5f, 20}, {100, 50}}, 0.5f, 8);
  EXPECT_EQ(inside.x, 29);
  EXPECT_EQ(inside.y, 48);
  EXPECT_EQ(inside.width, 221 - 8 - 29);
  EXPECT_EQ(inside.height, 140 - 8 - 48);
  // Two margins of 8 take 16 from a width of 10; the result stops at 0 instead of -6.
  EXPECT_EQ(PixelsInside({{0, 0}, {10, 10}}, 1, 8).width, 0);
}

}  // namespace
}  // namespace engine
