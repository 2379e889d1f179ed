#include "engine/ui/rect_transform.h"

#include "ui_scene.h"

namespace engine {
namespace {

using RectTransformTest = UiScene;

void ExpectNear(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2f);
  EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

TEST_F(RectTransformTest, AnchorsSpreadWithTheShapeOfTheScreen) {
  struct Case {
    glm::ivec2 screen;
    Vec2 canvas_size;
  };
  const Case cases[] = {
      {{540, 960}, {1080, 1920}},        // the reference shape
      {{1080, 2400}, {1080, 2400}},      // taller: the canvas grows upward
      {{1920, 1080}, {3413.33f, 1920}},  // wider: the canvas grows sideways
  };
  GameObject& root = MakeCanvas("Canvas");
  // Pinned 20 from the right and 30 from the top by its upper right corner.
  GameObject& badge = MakeRect(root, "Badge", {0, 0}, {100, 50});
  auto& badge_rect = *badge.GetComponent<RectTransform>();
  badge_rect.anchor_min = badge_rect.anchor_max = badge_rect.pivot = {1, 1};
  badge_rect.anchored_position = {-20, -30};
  // A tenth of the height along the bottom, 20 in from either side, raised by 40.
  GameObject& bar = MakeRect(root, "Bar", {0, 0}, {0, 0});
  auto& bar_rect = *bar.GetComponent<RectTransform>();
  bar_rect.anchor_min = {0, 0};
  bar_rect.anchor_max = {1, 0.1f};
  bar_rect.pivot = {0.5f, 0};
  bar_rect.anchored_position = {0, 40};
  bar_rect.size_delta = {-40, 0};
  // Filling the bar, one level further down.
  GameObject& fill = MakeRect(bar, "Fill", {0, 0}, {0, 0});
  fill.GetComponent<RectTransform>()->Fill();

  for (const Case& each : cases) {
    SCOPED_TRACE(each.screen.x);
    world.GetInput().SetScreenSize(each.screen.x, each.screen.y);
    Frames(1);
    const Vec2 size = each.canvas_size;
    ExpectNear(root.GetComponent<RectTransform>()->CanvasBounds().min, {0, 0});
    ExpectNear(root.GetComponent<RectTransform>()->CanvasBounds().size, size);

    const Rect badge_bounds = badge_rect.CanvasBounds();
    ExpectNear(badge_bounds.Max(), {size.x - 20, size.y - 30});
    ExpectNear(badge_bounds.size, {100, 50});

    const Rect bar_bounds = bar_rect.CanvasBounds();
    ExpectNear(bar_bounds.min, {20, 40});
    ExpectNear(bar_bounds.Max(), {size.x - 20, 40 + size.y * 0.1f});
    const Rect fill_bounds = fill.GetComponent<RectTransform>()->CanvasBounds();
    ExpectNear(fill_bounds.min, bar_bounds.min);
    ExpectNear(fill_bounds.size, bar_bounds.size);
    ExpectNear(canvas.ScreenToCanvas(Vec2(each.screen)), size);
    // Where the pieces will rest, known from the anchors, also while a group above is shrunk
    // to nothing, as a popup opening from nothing is.
    bar.GetTransform().SetLocalScale(Vec3(0));
    ExpectNear(fill.GetComponent<RectTransform>()->RestingCanvasPoint(), bar_bounds.Center());
    ExpectNear(badge_rect.RestingCanvasPoint(), {size.x - 20, size.y - 30});
    bar.GetTransform().SetLocalScale(Vec3(1));
  }
}

TEST_F(RectTransformTest, ScaleAndRotationApplyOnTopOfTheLayout) {
  GameObject& root = MakeCanvas("Canvas");
  GameObject& panel = MakeRect(root, "Panel", {540, 960}, {400, 100});
  auto& panel_rect = *panel.GetComponent<RectTransform>();
  // Upper right quarter of the panel.
  GameObject& corner = MakeRect(panel, "Corner", {0, 0}, {0, 0});
  auto& corner_rect = *corner.GetComponent<RectTransform>();
  corner_rect.anchor_min = {0.5f, 0.5f};
  corner_rect.anchor_max = {1, 1};
  corner_rect.size_delta = {0, 0};
  Frames(1);

  panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
  ExpectNear(panel_rect.CanvasBounds().min, {490, 760});
  ExpectNear(panel_rect.CanvasBounds().size, {100, 400});
  EXPECT_TRUE(panel_rect.ContainsCanvasPoint({540, 1100}));
  EXPECT_FALSE(panel_rect.ContainsCanvasPoint({700, 960}));
  Frames(1);  // the layout keeps the rotation
  EXPECT_TRUE(panel_rect.ContainsCanvasPoint({540, 1100}));

  panel.GetTransform().SetLocalEulerAngles({0, 0, 0});
  panel.GetTransform().SetLocalScale(Vec3(0.5f));
  Frames(1);
  ExpectNear(corner_rect.CanvasBounds().min, {540, 960});
  ExpectNear(corner_rect.CanvasBounds().size, {100, 25});

  panel.GetTransform().SetLocalScale(Vec3(0));
  EXPECT_FALSE(panel_rect.ContainsCanvasPoint({540, 960}));
}

}  // namespace
}  // namespace engine
