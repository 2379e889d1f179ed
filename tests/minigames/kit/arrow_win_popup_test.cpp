/*
 * Checks the two halves of the arrow popup: the multiplier it takes from the boxes the arrow
 * enters, and the swing of the arrow between its bounds. The first test places the arrow by hand
 * and lets the physics report the contacts; the second has no colliders and calls MoveArrow itself
 * after each tick.
 */
#include "minigames/kit/arrow_win_popup.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kStep = 1 / 50.0f;
constexpr float kBoxSpacing = 100;

engine::Collider2D& Box(engine::GameObject& object, float x, float size) {
  object.GetTransform().SetLocalPosition({x, 0, 0});
  auto& box = object.AddComponent<engine::Collider2D>();
  // Without this the size set below would not be the one that counts.
  box.fit_rect = false;
  box.size = {size, size};
  return box;
}

// The arrow's multiplier after it has stood over each named place in turn: a box "Box1" to
// "Box5" along its path, or "Frame", a collider that is no box, or "Away" from them all.
TEST(ArrowWinPopupTest, TheLastBoxEnteredPicksTheMultiplierAndNoneYetOffersTwo) {
  struct Case {
    std::vector<const char*> visits;
    int multiplier;
  };
  // The multipliers rise to 4 at the middle box and fall off again. Leaving a box or entering the
  // frame keeps the last value, so "Box4" then "Away" stays at 3.
  const Case cases[] = {
      {{}, 2},
      {{"Box3"}, 4},
      {{"Box1", "Box2"}, 3},
      {{"Box4", "Away"}, 3},
      {{"Box2", "Frame"}, 3},
      {{"Frame"}, 2},
      {{"Box5"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visits.size() ? c.visits.back() : "none");
    // A new world per case, so no multiplier carries over from the case before.
    engine::World world;
    engine::GameObject& panel = world.CreateObject("Panel");
    const char* names[] = {"Box1", "Box2", "Box3", "Box4", "Box5"};
    // Centres run from -200 to 200 with boxes 50 wide, which leaves gaps of 50. The arrow is 10
    // wide, so it can touch only one box at a time.
    for (int i = 0; i < 5; ++i) Box(panel.CreateChild(names[i]), (i - 2) * kBoxSpacing, 50);
    Box(panel.CreateChild("Frame"), 1000, 50);
    engine::GameObject& arrow = panel.CreateChild("Arrow");
    Box(arrow, -2000, 10).is_trigger = true;
    auto& popup = arrow.AddComponent<ArrowWinPopup>();
    world.Wake(panel);

    for (const char* place : c.visits) {
      const std::string_view name = place;
      float x = -2000;
      if (name == "Frame") x = 1000;
      for (int i = 0; i < 5; ++i) {
        if (name == names[i]) x = (i - 2) * kBoxSpacing;
      }
      arrow.GetTransform().SetLocalPosition({x, 0, 0});
      // The contact has to be reported before the arrow moves on, or the visit would leave no
      // trace.
      world.Tick(kStep);
      world.Tick(kStep);
    }
    EXPECT_EQ(popup.indexBonusMoney, c.multiplier);
  }
}

TEST(ArrowWinPopupTest, TheArrowSwingsBetweenItsBoundsStartingTowardsTheLeft) {
  engine::World world;
  engine::GameObject& arrow = world.CreateObject("Arrow");
  auto& popup = arrow.AddComponent<ArrowWinPopup>();
  world.Wake(arrow);
  world.Tick(kStep);
  popup.MoveArrow();
  EXPECT_LT(arrow.GetTransform().LocalPosition().x, 0);
  float lowest = 0;
  float highest = 0;
  // 200 frames of 1/50 s make four seconds, enough for the arrow to reach both bounds.
  for (int frame = 0; frame < 200; ++frame) {
    world.Tick(kStep);
    popup.MoveArrow();
    lowest = std::min(lowest, arrow.GetTransform().LocalPosition().x);
    highest = std::max(highest, arrow.GetTransform().LocalPosition().x);
  }
  EXPECT_GT(popup.countMoveArrow, 2);
  // One frame's step past a bound at most, before it turns back.
  EXPECT_NEAR(lowest, -popup.boundArrowX, popup.speed * kStep);
  EXPECT_NEAR(highest, popup.boundArrowX, popup.speed * kStep);
}

}  // namespace
