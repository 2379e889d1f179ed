#include "minigames/kit/effect_zoom_in_out.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

constexpr float kStep = 1 / 100.0f;

class EffectZoomInOutTest : public ::testing::Test {
 protected:
  EffectZoomInOut& Make(EffectZoomInOut::EffectType type, engine::Vec3 scale) {
    object = &world.Spawn("Pulse", nullptr, [&](engine::GameObject& made) {
      made.GetTransform().SetLocalScale(scale);
      made.GetTransform().SetLocalPosition({5, 6, 7});
      auto& pulse = made.AddComponent<EffectZoomInOut>();
      pulse.effectType = type;
      pulse.ease = engine::Ease::Linear;
      pulse.SizeScale = 0.5f;
      pulse.TimeScale = 0.5f;
      pulse.TimeDelay = 0.3f;
    });
    return *object->GetComponent<EffectZoomInOut>();
  }
  // Runs until `seconds` of game time have passed since the start of the test.
  void RunTo(float seconds) {
    while (elapsed + kStep / 2 < seconds) {
      world.Tick(kStep);
      elapsed += kStep;
    }
  }
  engine::Vec3 Scale() const { return object->GetTransform().LocalScale(); }

  engine::World world;
  engine::GameObject* object = nullptr;
  float elapsed = 0;
};

TEST_F(EffectZoomInOutTest, ZoomInOutGrowsWaitsShrinksAndAHiddenStepEndsThePulse) {
  Make(EffectZoomInOut::EffectType::ZoomInOut, {2, 2, 2});
  struct Sample {
    float at;
    float xy;
  };
  // Grow in 0.5 s, wait 0.3 s, shrink in 0.5 s, grow at once again, then wait.
  for (const Sample& s : {Sample{0.52f, 2.5f}, Sample{0.75f, 2.5f}, Sample{1.34f, 2.0f},
                          Sample{1.85f, 2.5f}, Sample{2.05f, 2.5f}}) {
    RunTo(s.at);
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(Scale().x, s.xy, 0.03f);
    EXPECT_NEAR(Scale().y, s.xy, 0.03f);
    EXPECT_FLOAT_EQ(Scale().z, 2);
  }
  // Hidden in the wait: the shrink still runs, but the step after it finds the object hidden.
  object->SetActive(false);
  RunTo(3);
  EXPECT_NEAR(Scale().x, 2, 0.03f);
  // Shown again: a fresh pulse from the scale at creation, alone (a second one would double the
  // growth).
  object->GetTransform().SetLocalScale({9, 9, 9});
  object->SetActive(true);
  EXPECT_EQ(Scale(), engine::Vec3(2, 2, 2));
  RunTo(3.55f);
  EXPECT_NEAR(Scale().x, 2.5f, 0.03f);
  RunTo(3.75f);
  EXPECT_NEAR(Scale().x, 2.5f, 0.03f);
}

TEST_F(EffectZoomInOutTest, InOutBiggerDriftsByZoomUntilItLeavesItsBoundsAndSwitchesOff) {
  struct Case {
    float zoom;
    bool switches_off;
  };
  for (const Case& c : {Case{0.9f, true}, Case{0, false}}) {
    SCOPED_TRACE(c.zoom);
    EffectZoomInOut& pulse = Make(EffectZoomInOut::EffectType::InOutBigger, {1, 1, 1});
    pulse.Zoom = c.zoom;
    pulse.TimeDelay = 0;
    float lowest = 1;
    float highest = 1;
    for (int frame = 0; frame < 800 && object->ActiveSelf(); ++frame) {
      world.Tick(kStep);
      lowest = std::min(lowest, Scale().x);
      highest = std::max(highest, Scale().x);
    }
    if (c.switches_off) {
      // 1, 1.5, 0.1, 0.6, -0.8, ... the step that ends below -3 switches the object off.
      EXPECT_FALSE(object->ActiveSelf());
      EXPECT_LT(lowest, -EffectZoomInOut::kBiggerBound);
      EXPECT_EQ(Scale(), engine::Vec3(1, 1, 1));
      EXPECT_EQ(object->GetTransform().LocalPosition(), engine::Vec3(0, 0, 0));
    } else {
      EXPECT_TRUE(object->ActiveSelf());
      EXPECT_NEAR(lowest, 1, 0.01f);
      EXPECT_NEAR(highest, 1.5f, 0.01f);
    }
    world.DestroyImmediate(*object);
  }
}

}  // namespace
