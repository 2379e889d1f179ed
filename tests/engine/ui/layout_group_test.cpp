/*
 * Lays out children with a column, a row and a grid, and compares where they end up. Each test
 * hangs a group from a fixed canvas point, sets up its layout component, adds children and runs a
 * frame, since the layout is applied during the frame. The results are then read back relative to
 * the group's upper left corner with y pointing down, so the expected numbers read in layout
 * order.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/grid_layout.h"
#include "ui_scene.h"

#include <vector>

namespace engine {
namespace {

// Groups hang from this canvas point by their upper left corner.
constexpr Vec2 kTopLeft{100, 1500};

class LayoutGroupTest : public UiScene {
 protected:
  GameObject& MakeGroup(const Vec2& size) {
    GameObject& group = MakeRect(*root, "Group", {0, 0}, size);
    auto& rect = *group.GetComponent<RectTransform>();
    // With the pivot at the upper left, a group that fits its height to its content grows downward
    // and keeps the corner that Placed measures from.
    rect.pivot = {0, 1};
    rect.anchored_position = kTopLeft;
    return group;
  }
  // Each child's rectangle, from the group's upper left corner, y downward.
  std::vector<Rect> Placed(const GameObject& group) const {
    std::vector<Rect> placed;
    for (const auto& child : group.Children()) {
      const Rect bounds = child->GetComponent<RectTransform>()->CanvasBounds();
      // Canvas y points up, so a child's top edge is its maximum y. A top at 1480 gives 1500 -
      // 1480 = 20.
      placed.push_back({{bounds.min.x - kTopLeft.x, kTopLeft.y - bounds.Max().y}, bounds.size});
    }
    return placed;
  }
  static void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f);
    EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f);
  }
  void SetUp() override { root = &MakeCanvas("Canvas"); }
  GameObject* root = nullptr;
};

TEST_F(LayoutGroupTest, AColumnStacksItsShownChildrenAndFitsTheirHeight) {
  GameObject& group = MakeGroup({400, 10});
  auto& column = group.AddComponent<LayoutGroup>();
  column.spacing = 5;
  column.padding = {10, 10, 20, 20};
  column.child_alignment = ChildAlignment::UpperCenter;
  column.fit_content = true;
  MakeRect(group, "A", {0, 0}, {100, 50});
  MakeRect(group, "B", {0, 0}, {200, 60});
  MakeRect(group, "Hidden", {0, 0}, {100, 999}).SetActive(false);
  MakeRect(group, "C", {0, 0}, {100, 70});
  Frames(1);

  const std::vector<Rect> placed = Placed(group);
  // Centred across with equal side padding: (400 - 100) / 2 = 150.
  ExpectRect(placed[0], {{150, 20}, {100, 50}});
  ExpectRect(placed[1], {{100, 75}, {200, 60}});
  // Index 2 is the hidden child, which Placed still lists but the column skips, spacing included:
  // 20 + 50 + 5 + 60 + 5 = 140.
  ExpectRect(placed[3], {{150, 140}, {100, 70}});
  EXPECT_FLOAT_EQ(group.GetComponent<RectTransform>()->Size().y, 20 + 50 + 5 + 60 + 5 + 70 + 20);
}

TEST_F(LayoutGroupTest, ARowStretchesItsChildrenAcross) {
  GameObject& group = MakeGroup({400, 100});
  auto& row = group.AddComponent<LayoutGroup>();
  row.direction = LayoutGroup::Direction::Horizontal;
  row.spacing = 10;
  row.child_alignment = ChildAlignment::MiddleRight;
  row.stretch_children = true;
  MakeRect(group, "A", {0, 0}, {50, 20});
  MakeRect(group, "B", {0, 0}, {80, 20});
  Frames(1);

  const std::vector<Rect> placed = Placed(group);
  // The children and the gap take 50 + 10 + 80 = 140, so aligned right they start at 400 - 140 =
  // 260. Stretching changes only the height, from 20 to 100.
  ExpectRect(placed[0], {{260, 0}, {50, 100}});
  ExpectRect(placed[1], {{320, 0}, {80, 100}});
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromTheUpperLeft) {
  GameObject& group = MakeGroup({350, 10});
  auto& grid = group.AddComponent<GridLayout>();
  grid.cell_size = {100, 80};
  grid.spacing = {10, 20};
  grid.padding = {5, 5, 5, 5};
  grid.fit_content = true;
  for (int i = 0; i < 7; ++i) MakeRect(group, "Cell", {0, 0}, {1, 1});
  Frames(1);

  EXPECT_EQ(grid.Columns(), 3);  // 3 cells and 2 gaps fit in 340, a fourth does not
  const std::vector<Rect> placed = Placed(group);
  ExpectRect(placed[0], {{5, 5}, {100, 80}});
  // Index 4 is the second cell of the second row: x is 5 + 100 + 10 and y is 5 + 80 + 20.
  ExpectRect(placed[4], {{115, 105}, {100, 80}});
  ExpectRect(placed[6], {{5, 205}, {100, 80}});
  EXPECT_FLOAT_EQ(group.GetComponent<RectTransform>()->Size().y, 5 + 3 * 80 + 2 * 20 + 5);

  grid.constraint_columns = 2;
  Frames(1);
  // A set column count overrides the three that fit. With two columns, index 6 opens the fourth
  // row: 5 + 3 * (80 + 20) = 305.
  ExpectRect(Placed(group)[6], {{5, 305}, {100, 80}});
}

}  // namespace
}  // namespace engine
