/*
 * Drives tweens through world frames and checks when they read, write, finish and die. Value ties
 * a tween to a plain float and Frames moves the world on in steps of 0.1 s, so the expected
 * numbers follow from counting frames. Tweens end by time, by a kill or with their target object.
 */
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  // Both lambdas hold the float by reference, so it has to outlive every frame in which the tween
  // may still run.
  TweenHandle Value(float& value, float end, float duration) {
    return tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end,
                            duration);
  }
  void Frames(int count, float step = 0.1f) {
    for (int i = 0; i < count; ++i) world.Tick(step);
  }
  World world;
};

TEST_F(TweenTest, AZeroLengthTweenAppliesOnTheNextUpdateNotAtTheCall) {
  float value = 0;
  Value(value, 5, 0);
  EXPECT_EQ(value, 0);
  Frames(1);
  EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheTweenBeginsAfterItsDelay) {
  float value = 0;
  Value(value, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(2);  // 0.2 s: still waiting
  value = 4;  // moved meanwhile
  Frames(5);  // begins at 0.5 s from 4
  Frames(3);  // 1.0 s: half way
  // Half of the way from 4 to 10 is 7; a start value read at the call would give 5 here.
  EXPECT_NEAR(value, 7, 0.01);
  // Runs to 1.6 s, past the end at 1.5 s; the value must stop at 10 and not overshoot.
  Frames(6);
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, KillByTargetIdAndAllWithAndWithoutCompleting) {
  GameObject& object = world.CreateObject("Box");
  float a = 0, b = 0, c = 0;
  bool a_done = false;
  Value(a, 1, 1).SetTarget(object).OnComplete([&a_done] { a_done = true; });
  Value(b, 1, 1).SetId("b");
  Value(c, 1, 1);
  Frames(1);
  // The true asks for completion: the value jumps to its end and OnComplete runs before the call
  // returns.
  EXPECT_EQ(world.Tweens().KillTarget(&object, true), 1);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_TRUE(a_done);
  EXPECT_EQ(world.Tweens().KillId("b"), 1);
  const float b_at_kill = b;
  // Only c is left to count, as the two earlier kills took a and b out.
  EXPECT_EQ(world.Tweens().KillAll(), 1);
  // Two seconds, twice the length of the tweens: one that survived its kill would have reached 1.
  Frames(20);
  EXPECT_EQ(b, b_at_kill);
  EXPECT_LT(c, 1);
  EXPECT_EQ(world.Tweens().Count(), 0);
}

TEST_F(TweenTest, ATweenDiesWithItsTarget) {
  float value = 0;
  GameObject& object = world.CreateObject("Box");
  Value(value, 1, 1).SetTarget(object);
  world.Destroy(object);
  Frames(1);  // the object lasts to the end of this frame
  const float at_destruction = value;
  Frames(20);
  EXPECT_EQ(value, at_destruction);
  EXPECT_LT(value, 1);
  EXPECT_EQ(world.Tweens().Count(), 0);
}

TEST_F(TweenTest, SequenceCallbacksRunInTimeOrderAndMayKillEverything) {
  std::vector<int> order;
  tween::Sequence()
      .At(0.5f, [&order] { order.push_back(2); })
      .At(0.0f, [&order] { order.push_back(1); })
      .At(1.0f,
          [this, &order] {
            order.push_back(3);
            // Kills the sequence from inside its own callback. The entry after it shares the time
            // 1.0 and comes next in the order added, so it must not run.
            world.Tweens().KillAll();
          })
      .At(1.0f, [&order] { order.push_back(4); });
  Frames(30);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  float scaled = 0, unscaled = 0;
  Value(scaled, 1, 1).SetEase(Ease::Linear);
  Value(unscaled, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
  world.Time().SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(scaled, 0);
  // Five frames of 0.1 s make half of the one-second tween, though the scaled clock stands still.
  EXPECT_NEAR(unscaled, 0.5f, 1e-4);
}

TEST(Ease, EndsAreExactAndOutBackOvershoots) {
  for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InOutSine, Ease::OutBounce}) {
    EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1);
  }
  // OutBack passes its end value on the way, so code using it must cope with results above 1.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
  // 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

}  // namespace
}  // namespace engine
