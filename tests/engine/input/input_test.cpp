// The world's input with multi-touch switched off: one finger counts, whether it is the mouse
// or a finger of a touch screen.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

std::vector<int> Ids(const Input& input) {
  std::vector<int> ids;
  for (const Touch& touch : input.Touches()) ids.push_back(touch.finger_id);
  return ids;
}

TEST(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  Input input;
  input.Push({Kind::Down, 2, {10, 10}});  // down before the switch: it is the one that counts
  input.BeginFrame();
  input.SetMultiTouchEnabled(false);

  input.Push({Kind::Down, 3, {50, 50}});
  input.Push({Kind::Move, 2, {20, 10}});
  input.BeginFrame();
  EXPECT_EQ(Ids(input), (std::vector<int>{2}));
  EXPECT_EQ(input.GetTouch(0).delta, Vec2(10, 0));

  input.Push({Kind::Up, 2, {20, 10}});
  input.Push({Kind::Move, 3, {60, 60}});  // still the ignored press of finger 3
  input.BeginFrame();
  input.Push({Kind::Up, 3, {60, 60}});
  input.BeginFrame();
  EXPECT_TRUE(Ids(input).empty()) << "finger 3 touched while another counted";

  // A touch screen's finger (numbered from 1) is the first finger as much as the mouse is.
  input.Push({Kind::Down, 1, {30, 30}});
  input.Push({Kind::Down, 0, {40, 40}});
  input.BeginFrame();
  EXPECT_EQ(Ids(input), (std::vector<int>{1}));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  input.Push({Kind::Up, 1, {30, 30}});
  input.BeginFrame();
  input.BeginFrame();

  input.Push({Kind::Move, 0, {70, 80}});  // the mouse moving with nothing held
  input.BeginFrame();
  EXPECT_EQ(input.MousePosition(), Vec2(70, 80));
  input.Push({Kind::Down, 0, {70, 80}});
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
}

}  // namespace
}  // namespace engine
