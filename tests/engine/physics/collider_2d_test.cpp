/*
 * Checks box colliders sized by a RectTransform, first by asking one directly whether it overlaps
 * another, then by stepping the world and reading the trigger calls the recorders wrote down.
 * Taking the log empties it, so each expectation covers only what was heard since the take before.
 */
#include "engine/physics/collider_2d.h"

#include "engine/ui/rect_transform.h"
#include "physics_scene.h"

#include <string>
#include <vector>

namespace engine {
namespace {

class CanvasBoxes : public PhysicsScene {
 protected:
  GameObject& Rect(const std::string& name, const Vec2& at, const Vec2& size, bool trigger) {
    return Place(name, {at, 0}, [&](GameObject& made) {
      made.AddComponent<RectTransform>().size_delta = size;
      made.AddComponent<Collider2D>().is_trigger = trigger;
    });
  }
};

TEST_F(CanvasBoxes, OverlapFollowsRotationAndScaleNotBoundingBoxes) {
  const Collider2D& box = *Rect("Box", {0, 0}, {100, 100}, false).GetComponent<Collider2D>();
  GameObject& arrow = Rect("Arrow", {0, 0}, {40, 40}, true);
  struct Case {
    const char* what;
    Vec2 at;
    float turn;  // degrees about z
    Vec2 scale;
    bool overlaps;
  };
  // The box reaches 50 from its centre and the arrow 20, or about 28.3 along x when turned 45
  // degrees. At x 75 the square arrow stops at 55, the turned one reaches 46.7. At (72, 72) the
  // centres are 101.8 apart along the diagonal, more than the 70.7 + 20 the two shapes cover
  // there.
  const Case cases[] = {
      {"square, a gap away", {75, 0}, 0, {1, 1}, false},
      {"turned, a corner reaching in", {75, 0}, 45, {1, 1}, true},
      {"turned off a corner: the bounds meet, the boxes do not", {72, 72}, 45, {1, 1}, false},
      {"turned, nearer the corner", {60, 60}, 45, {1, 1}, true},
      {"stretched across the gap", {85, 0}, 0, {2, 1}, true},
      {"edges just touching", {70, 0}, 0, {1, 1}, false},
      {"squashed to nothing inside", {0, 0}, 0, {0, 0}, false},
  };
  // One arrow serves every case, so position, turn and scale are all set each time.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Transform& transform = arrow.GetTransform();
    transform.SetLocalPosition({each.at, 0});
    transform.SetLocalEulerAngles({0, 0, each.turn});
    transform.SetLocalScale({each.scale, 1});
    EXPECT_EQ(arrow.GetComponent<Collider2D>()->Overlaps(box), each.overlaps);
  }
}

TEST_F(CanvasBoxes, ASwingingTriggerEntersAndLeavesEachBoxInTurn) {
  // Leaves gaps of 50 between boxes. Turned 30 degrees, the arrow is about 37.3 wide, so in steps
  // of 10 it stands clear in each gap, as at x -230, and leaves one box before it meets the next.
  constexpr float kSpacing = 150;
  for (int i = 0; i < 5; ++i) {
    Rect("Box" + std::to_string(i + 1), {kSpacing * static_cast<float>(i - 2), 0}, {100, 100},
         false);
  }
  GameObject& arrow = Rect("Arrow", {-400, 0}, {20, 40}, true);
  arrow.GetTransform().SetLocalEulerAngles({0, 0, 30});
  std::vector<std::string> arrow_heard;
  for (float x = -400; x <= 400; x += 10) {
    arrow.GetTransform().SetLocalPosition({x, 0, 0});
    Steps(1);
    for (const std::string& line : TakeHeard()) {
      if (line.starts_with("Arrow")) arrow_heard.push_back(line);
    }
  }
  EXPECT_EQ(arrow_heard,
            (std::vector<std::string>{"Arrow enter Box1", "Arrow exit Box1", "Arrow enter Box2",
                                      "Arrow exit Box2", "Arrow enter Box3", "Arrow exit Box3",
                                      "Arrow enter Box4", "Arrow exit Box4", "Arrow enter Box5",
                                      "Arrow exit Box5"}));

  // Hidden while over a box, the arrow leaves it at once, and both hear of it.
  arrow.GetTransform().SetLocalPosition({0, 0, 0});
  Steps(1);
  // Drops the enter calls, so that only the exits are left to compare.
  TakeHeard();
  // No step follows: the exits have to come from within this call.
  arrow.SetActive(false);
  EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"Box3 exit Arrow", "Arrow exit Box3"}));
}

TEST_F(CanvasBoxes, TwoBoxesThatAreNotTriggersSayNothing) {
  Rect("Left", {0, 0}, {100, 100}, false);
  Rect("Right", {50, 0}, {100, 100}, false);
  Steps(2);
  EXPECT_TRUE(TakeHeard().empty());
}

}  // namespace
}  // namespace engine
