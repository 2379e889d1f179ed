// The canvas line: drawn as the canvas draws everything, through its points, corners filled,
// in its own space or in canvas units, and never in the way of the pointer.
#include "engine/ui/ui_line_renderer.h"

#include "engine/ui/button.h"
#include "ui_scene.h"

#include <vector>

namespace engine {
namespace {

// Whether a canvas point lies within any of the triangles.
bool Covered(const std::vector<UiVertex>& triangles, const Vec2& point) {
  const auto side = [](const Vec2& a, const Vec2& b, const Vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  };
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2& a = triangles[i].position;
    const Vec2& b = triangles[i + 1].position;
    const Vec2& c = triangles[i + 2].position;
    const float ab = side(a, b, point);
    const float bc = side(b, c, point);
    const float ca = side(c, a, point);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
  }
  return false;
}

class UiLineRendererTest : public UiScene {
 protected:
  // The one shape the canvas would draw, or nothing.
  std::vector<UiVertex> Drawn() const {
    for (const UiDrawItem& item : canvas.BuildDrawList()) {
      if (item.kind == UiDrawItem::Kind::Shape && item.color == kGold) return item.triangles;
    }
    return {};
  }
  static constexpr Color kGold{0.9f, 0.7f, 0.2f, 1};
};

TEST_F(UiLineRendererTest, DrawsThroughItsPointsWithTheCornersFilled) {
  GameObject& root = MakeCanvas("Canvas");
  // The line's own space starts at (300, 300) of the canvas.
  GameObject& holder = MakeRect(root, "Path", {300, 300}, {0, 0});
  auto& line = holder.AddComponent<UiLineRenderer>();
  line.color = kGold;
  line.thickness = 20;
  line.SetPositions({{0, 0}, {400, 0}, {400, 400}});
  Frames(1);

  const std::vector<UiVertex> drawn = Drawn();
  struct Probe {
    const char* where;
    Vec2 point;  // canvas units
    bool covered;
  };
  const Probe probes[] = {
      {"along the first leg", {500, 305}, true},
      {"along the second leg", {705, 500}, true},
      {"beside the first leg", {500, 320}, false},
      {"the outer corner of the bend", {703, 294}, true},
      {"inside the bend, off the line", {650, 400}, false},
      {"past the end", {300 + 400, 300 + 420}, false},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(Covered(drawn, probe.point), probe.covered) << probe.where;
  }

  // In canvas units the same points sit at the canvas's corner instead.
  line.use_world_space = true;
  EXPECT_TRUE(Covered(Drawn(), {200, 5}));
  EXPECT_FALSE(Covered(Drawn(), {500, 305}));

  line.SetPositions({{50, 50}, {50, 50}});
  EXPECT_TRUE(Drawn().empty()) << "no length, nothing to draw";
  line.SetPositionCount(1);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_THROW(line.SetPosition(3, {0, 0}), std::out_of_range);
}

TEST_F(UiLineRendererTest, APressOnTheLineReachesTheButtonBeneath) {
  GameObject& root = MakeCanvas("Canvas");
  GameObject& box = MakeBox(root, "Level", {540, 960}, {200, 200});
  int clicks = 0;
  box.AddComponent<Button>().AddListener([&clicks] { ++clicks; });
  GameObject& holder = MakeRect(root, "Path", {540, 960}, {0, 0});
  holder.AddComponent<UiLineRenderer>().SetPositions({{-300, 0}, {300, 0}});
  Frames(1);
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
