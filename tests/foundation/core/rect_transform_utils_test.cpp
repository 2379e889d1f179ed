/*
 * Checks the anchor, screen-limit and plane-conversion helpers on rects placed under one canvas.
 * Anchors are written and read back, limited positions are compared with worked limits, and points
 * are carried from one rect's plane to another's, first without a camera and then through one. The
 * rects come from the fixture's Rect, which needs the root canvas that the constructor makes.
 */
#include "foundation/core/rect_transform_utils.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_scene.h"

#include <gtest/gtest.h>

namespace Tovima::Utils {
namespace {

using engine::Vec2;
using engine::Vec3;

class RectTransformUtilsTest : public engine::UiScene {
 protected:
  RectTransformUtilsTest() { root = &MakeCanvas("Canvas"); }

  engine::RectTransform& Rect(const char* name, const Vec2& center, const Vec2& size) {
    return *MakeRect(*root, name, center, size).GetComponent<engine::RectTransform>();
  }

  engine::GameObject* root = nullptr;
};

TEST_F(RectTransformUtilsTest, EveryCornerIsReadBackAsSetAndAnythingElseIsTheCentre) {
  engine::RectTransform& rect = Rect("Piece", {100, 100}, {50, 50});
  for (int value = 0; value <= 8; ++value) {
    const auto corner = static_cast<TextAnchor>(value);
    RectTransformUtils::SetAnchorCorner(rect, corner);
    // Compared with the table as well, since reading back alone would also pass if setter and
    // getter shared the same mistake.
    EXPECT_EQ(rect.anchor_min, RectTransformUtils::GetAnchorMinMaxByCorner(corner));
    EXPECT_EQ(RectTransformUtils::GetAnchorCorner(rect), corner) << value;
  }
  RectTransformUtils::SetAnchorCorner(rect, TextAnchor::LowerRight);
  // The setter ignores 42, so the anchors stay at LowerRight's (1, 0). The getter below has to
  // answer something and gives the centre.
  RectTransformUtils::SetAnchorCorner(rect, static_cast<TextAnchor>(42));
  EXPECT_EQ(rect.anchor_max, Vec2(1, 0)) << "an unknown corner changes nothing";
  EXPECT_EQ(RectTransformUtils::GetAnchorMinMaxByCorner(static_cast<TextAnchor>(42)),
            Vec2(0.5f, 0.5f));

  rect.Fill();  // stretched: the anchors differ
  EXPECT_EQ(RectTransformUtils::GetAnchorCorner(rect), TextAnchor::MiddleCenter);
}

TEST_F(RectTransformUtilsTest, APieceIsKeptWithinTheScreenByItsSize) {
  engine::RectTransform& screen = Rect("Screen", {540, 960}, {1000, 2000});
  struct Case {
    Vec2 size;
    Vec3 wanted;
    Vec3 kept;
  };
  // A limit is half the difference in size. For a 200 by 200 piece on the 1000 by 2000 screen, x
  // stays within (1000 - 200) / 2 = 400 either way and y within 900, so (900, -1200) becomes (400,
  // -900); z passes through. A piece 1200 wide gives -100 for that half, so the lower limit is 100
  // and the upper one -100, and x = 0 ends at 100.
  for (const Case& c : {Case{{200, 200}, {100, -50, 3}, {100, -50, 3}},
                        Case{{200, 200}, {900, -1200, 3}, {400, -900, 3}},
                        Case{{200, 200}, {-401, 901, 0}, {-400, 900, 0}},
                        // Wider than the screen: the lower limit wins over the upper one.
                        Case{{1200, 200}, {0, 0, 0}, {100, 0, 0}}}) {
    engine::RectTransform& piece = Rect("Piece", {0, 0}, c.size);
    EXPECT_EQ(RectTransformUtils::KeepFullyOnScreen(piece, screen, c.wanted), c.kept);
  }
}

TEST_F(RectTransformUtilsTest, APositionIsCarriedOntoAnotherPlaneAsTheViewsSeeIt) {
  const engine::RectTransform& from = Rect("From", {300, 400}, {10, 10});
  engine::RectTransform& to = Rect("To", {900, 1500}, {10, 10});
  Frames(1);  // laid out
  // Gives the target's plane a depth of its own: the result takes x and y from the source but z =
  // 25 from here.
  to.GetTransform().SetLocalPosition({900, 1500, 25});
  const Vec3 carried =
      RectTransformUtils::ConvertPositionBetweenTwoRectTransform(from, nullptr, to, nullptr);
  EXPECT_NEAR(carried.x, 300, 1e-3);
  EXPECT_NEAR(carried.y, 400, 1e-3);
  EXPECT_NEAR(carried.z, 25, 1e-3) << "on the plane of the target";

  // The plane now contains the viewing direction, so the ray runs along it and there is no
  // crossing point; the answer is then the zero vector.
  to.GetTransform().SetLocalEulerAngles({0, 90, 0});  // edge on to the view: never hit
  EXPECT_EQ(RectTransformUtils::ConvertPositionBetweenTwoRectTransform(from, nullptr, to, nullptr),
            Vec3(0));

  // Through a camera and back through the same one onto a plane at the point's own depth.
  const engine::Camera& camera =
      *world
           .Spawn("Camera", nullptr,
                  [](engine::GameObject& made) { made.AddComponent<engine::Camera>(); })
           .GetComponent<engine::Camera>();
  engine::GameObject& point = world.CreateObject("Point");
  point.GetTransform().SetPosition({1, 2, 10});
  engine::GameObject& wall = world.CreateObject("Wall");
  // Only the wall's plane at z = 10 matters. Its x of -3 does not shift the result, which is the
  // point itself.
  wall.GetTransform().SetPosition({-3, 0, 10});
  const Vec3 seen = RectTransformUtils::ConvertPositionBetweenTwoRectTransform(
      engine::RectTransform::Of(point), &camera, engine::RectTransform::Of(wall), &camera);
  EXPECT_NEAR(glm::distance(seen, Vec3(1, 2, 10)), 0, 1e-3);
}

}  // namespace
}  // namespace Tovima::Utils
