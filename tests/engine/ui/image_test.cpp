/*
 * Checks the triangles an image hands to the draw list by measuring them instead of comparing
 * vertex lists: their signed area, their centroid and the distinct x positions they use. The
 * fixture puts one image in the middle of the canvas and runs a frame so that it is laid out. The
 * tests then change its fields and build the draw item again directly, with no frame in between,
 * so each result comes from the fields as they stand at that moment.
 */
#include "engine/ui/image.h"

#include "engine/ui/draw_list.h"
#include "ui_scene.h"

#include <cmath>
#include <map>
#include <set>

namespace engine {
namespace {

// The centre of the 1080 by 1920 canvas that the fixture's 540 by 960 screen gives.
constexpr Vec2 kMiddle{540, 960};

// Signed: counter-clockwise triangles count positive.
float Area(const std::vector<UiVertex>& triangles) {
  // Because the sum is signed, a triangle wound the wrong way takes area off and makes the
  // comparison fail, and overlapping triangles push the sum too high. An empty list gives 0.
  float area = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = triangles[i + 1].position - triangles[i].position;
    const Vec2 b = triangles[i + 2].position - triangles[i].position;
    area += (a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

Vec2 Centroid(const std::vector<UiVertex>& triangles) {
  Vec2 sum{0, 0};
  float total = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 a = triangles[i + 1].position - triangles[i].position;
    const Vec2 b = triangles[i + 2].position - triangles[i].position;
    const float area = std::abs(a.x * b.y - a.y * b.x) / 2;
    // Each triangle's own centre counts by its area, so the result depends on the shape and not on
    // how it was cut into triangles. Winding does not matter here, hence the absolute value above.
    sum += area * (triangles[i].position + triangles[i + 1].position + triangles[i + 2].position) /
           3.0f;
    total += area;
  }
  // With no area there is nothing to divide by, and the result is the canvas origin.
  return total > 0 ? sum / total : Vec2(0);
}

class ImageTest : public UiScene {
 protected:
  Image& MakeImage(const Vec2& size) {
    GameObject& root = MakeCanvas("Canvas");
    image = MakeBox(root, "Image", kMiddle, size).GetComponent<Image>();
    Frames(1);
    return *image;
  }
  // Call MakeImage first, since the pointer is null until then. The result of BuildDrawItem is
  // dropped here; the check for an empty fill calls it directly to see it.
  UiDrawItem Build() const {
    UiDrawItem item;
    image->BuildDrawItem(item);
    return item;
  }
  Image* image = nullptr;
};

TEST_F(ImageTest, SlicedKeepsItsBordersAndNeverLetsThemOutgrowTheRect) {
  struct Case {
    const char* name;
    float width;
    float multiplier;
    // A set merges the vertices that share a grid line. At width 300 the image runs from 540 - 150
    // = 390 to 690, and borders of 20 add lines at 410 and 670.
    std::set<float> xs;  // canvas x of the vertices
    size_t quads;
  };
  constexpr size_t kVerticesAQuad = 6;
  const Case cases[] = {
      {"natural borders", 300, 1, {390, 410, 670, 690}, 9},
      {"half-size borders", 300, 0.5f, {390, 400, 680, 690}, 9},
      // 20 + 20 do not fit in 30: both shrink to 15 and the middle column goes.
      {"too narrow", 30, 1, {525, 540, 555}, 6},
  };
  Image& sliced = MakeImage({300, 100});
  sliced.type = Image::Type::Sliced;
  sliced.sprite = {"ui/panel.svg", {60, 60}, {20, 20, 20, 20}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Only the width changes, so the height stays 100 and the expected area is the width times
    // 100.
    sliced.Rect().size_delta.x = each.width;
    sliced.pixels_per_unit_multiplier = each.multiplier;
    const UiDrawItem item = Build();
    std::set<float> xs;
    for (const UiVertex& vertex : item.triangles) xs.insert(vertex.position.x);
    EXPECT_EQ(xs, each.xs);
    EXPECT_EQ(item.triangles.size(), each.quads * kVerticesAQuad);
    EXPECT_FLOAT_EQ(Area(item.triangles), each.width * 100);
    // The narrow case has three grid lines, two columns by three rows, so the four u values below
    // do not apply to it.
    if (each.xs.size() < 4) continue;
    // Each grid line keeps one uv: 0, the sprite's own border (a third of it), and so on.
    std::map<float, float> u_at;
    for (const UiVertex& vertex : item.triangles) {
      // emplace keeps the first u stored for an x and returns that entry for later vertices, so
      // each one is compared with the first on its line.
      const auto found = u_at.emplace(vertex.position.x, vertex.uv.x).first;
      EXPECT_FLOAT_EQ(found->second, vertex.uv.x);
    }
    const float expected[] = {0, 1.0f / 3, 2.0f / 3, 1};
    size_t line = 0;
    // The map runs in ascending x, which pairs the grid lines with the expected values from left
    // to right.
    for (const auto& [x, u] : u_at) EXPECT_NEAR(u, expected[line++], 1e-6f) << "at x " << x;
  }
}

TEST_F(ImageTest, FilledShowsTheRightShareFromItsOrigin) {
  using Method = Image::FillMethod;
  struct Case {
    Method method;
    // The meaning depends on the method. For the straight fills 0 is left or bottom and 1 is right
    // or top; for Radial360 0 is bottom, 1 right, 2 top and 3 left.
    int origin;
    bool clockwise;
    float amount;
    Vec2 side;  // where the shown part lies from the centre: -1, 0 or 1 on each axis
  };
  const Case cases[] = {
      {Method::Horizontal, 0, true, 0.3f, {-1, 0}},  {Method::Horizontal, 1, true, 0.3f, {1, 0}},
      {Method::Vertical, 0, true, 0.5f, {0, -1}},    {Method::Vertical, 1, true, 0.25f, {0, 1}},
      {Method::Radial360, 0, true, 0.25f, {-1, -1}},  // from the bottom towards the left
      {Method::Radial360, 0, false, 0.25f, {1, -1}},  // from the bottom towards the right
      {Method::Radial360, 2, true, 0.5f, {1, 0}},     // from the top, the right half
      {Method::Radial360, 3, true, 0.125f, {-1, 1}},  // from the left up to the corner
      {Method::Radial360, 1, false, 0.75f, {-1, 1}},  // all but the lower right quarter
      {Method::Radial360, 0, true, 1, {0, 0}},
  };
  constexpr Vec2 kSize{200, 100};
  const Vec2 low = kMiddle - kSize / 2.0f;
  Image& filled = MakeImage(kSize);
  filled.type = Image::Type::Filled;
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(each.method) << " from " << each.origin
                                    << " by " << each.amount);
    filled.fill_method = each.method;
    filled.fill_origin = each.origin;
    filled.fill_clockwise = each.clockwise;
    filled.fill_amount = each.amount;
    const UiDrawItem item = Build();
    // The amount is a share of the area even for a radial fill of an oblong. An eighth turn from
    // the left ends exactly at the corner: a triangle of 100 * 50 / 2 = 2500 out of 20000, which
    // is 0.125.
    EXPECT_NEAR(Area(item.triangles) / (kSize.x * kSize.y), each.amount, 1e-5f);
    const Vec2 offset = Centroid(item.triangles) - kMiddle;
    for (int axis = 0; axis < 2; ++axis) {
      // Offsets under half a unit count as centred, which absorbs rounding. A horizontal 0.3 from
      // the left covers x 440 to 500, so its centroid is 70 left of the middle and the side is -1.
      const float side = std::abs(offset[axis]) < 0.5f ? 0.0f : std::copysign(1.0f, offset[axis]);
      EXPECT_EQ(side, each.side[axis]) << "axis " << axis;
    }
    for (const UiVertex& vertex : item.triangles) {
      // Within the rectangle, and the uv is the place within it.
      const Vec2 place = (vertex.position - low) / kSize;
      EXPECT_GE(place.x, -1e-5f);
      EXPECT_LE(place.x, 1 + 1e-5f);
      EXPECT_GE(place.y, -1e-5f);
      EXPECT_LE(place.y, 1 + 1e-5f);
      EXPECT_NEAR(vertex.uv.x, place.x, 1e-5f);
      EXPECT_NEAR(vertex.uv.y, place.y, 1e-5f);
    }
  }
  filled.fill_amount = 0;
  UiDrawItem empty;
  EXPECT_FALSE(filled.BuildDrawItem(empty));
}

TEST_F(ImageTest, SimpleKeepsTheSpriteAspectAndReportsItsDrawnSize) {
  Image& simple = MakeImage({200, 200});
  simple.sprite = {"ui/wide.svg", {100, 50}, {}};
  simple.preserve_aspect = true;
  simple.GetTransform().SetLocalScale(Vec3(2));
  const UiDrawItem item = Build();
  // The drawn size is the whole rectangle with its scale, 200 * 2 on both axes, although the 2:1
  // sprite fills only 400 by 200 of it.
  EXPECT_EQ(item.drawn_size, Vec2(400, 400));
  EXPECT_FLOAT_EQ(Area(item.triangles), 400 * 200);
  for (const UiVertex& vertex : item.triangles) {
    const Vec2 corner{vertex.position.x > kMiddle.x ? 1.0f : 0.0f,
                      vertex.position.y > kMiddle.y ? 1.0f : 0.0f};
    EXPECT_EQ(vertex.uv, corner);
    // The picture is centred in the height left over: its edges lie 100 above and below the
    // middle, not 200.
    EXPECT_FLOAT_EQ(std::abs(vertex.position.y - kMiddle.y), 100);
  }
}

}  // namespace
}  // namespace engine
