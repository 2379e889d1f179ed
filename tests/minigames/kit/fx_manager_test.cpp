/*
 * Plays particle effects through the manager's instance and follows them by handle until they are
 * gone. Timed effects must sit under the given parent at the given world position and vanish once
 * their time is up. Food effects have no time of their own: they run until the prop carrying them
 * is destroyed. A handle turns false when its effect no longer exists, which is how the tests see
 * the end.
 */
#include "minigames/kit/fx_manager.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr float kStep = 1 / 50.0f;
// Differs from the parent's position (1, 2, 3), so taking this world position for a local one
// would put the effect at (5, 7, 9) and fail.
constexpr engine::Vec3 kAt{4, 5, 6};

class FXManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Spawn("FX", nullptr,
                [](engine::GameObject& object) { object.AddComponent<FXManager>(); });
    parent = &world.Spawn("Prop", nullptr, [](engine::GameObject& object) {
      object.GetTransform().SetPosition({1, 2, 3});
    });
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) world.Tick(kStep);
  }

  engine::World world;
  engine::GameObject* parent = nullptr;
};

TEST_F(FXManagerTest, EffectsPlayUnderTheirParentAtThePlaceAndGoAfterTheirTime) {
  struct Case {
    const char* name;
    std::function<engine::Handle<engine::ParticleSystem>(FXManager&, engine::GameObject*)> play;
    float lifetime;
  };
  // Juice and smoke are held to the manager's own constants, fire and vomit to the seconds passed
  // in the call.
  const Case cases[] = {
      {"juice",
       [](FXManager& fx, auto* p) {
         return fx.PlayWaterFlowFX({1, 0, 0, 1}, kAt, p);
       },
       FXManager::kWaterFlowSeconds},
      {"fire", [](FXManager& fx, auto* p) { return fx.PlaySpicyFX(kAt, p, 2.45f); }, 2.45f},
      {"vomit", [](FXManager& fx, auto* p) { return fx.PlayVomitFX(kAt, p, 1.45f); }, 1.45f},
      {"smoke", [](FXManager& fx, auto* p) { return fx.PlayfxSmokeFX(kAt, p, 2); },
       FXManager::kSmokeSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Handle<engine::ParticleSystem> effect = c.play(FXManager::Instance(), parent);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Owner().Parent(), parent);
    EXPECT_NEAR(glm::distance(effect->GetTransform().Position(), kAt), 0, 1e-4);
    // The two runs bracket the end: for fire, 2.45 s long, the effect is looked at after about
    // 2.35 s and again after 2.55 s.
    Run(c.lifetime - 0.1f);
    EXPECT_TRUE(effect);
    EXPECT_FALSE(effect->Particles().empty());
    Run(0.2f);
    EXPECT_FALSE(effect);
  }
}

TEST_F(FXManagerTest, TheJuiceStreamTakesTheJuiceColour) {
  const engine::Color juice = engine::Color::Hex(0xFF8800);
  const auto effect = FXManager::Instance().PlayWaterFlowFX(juice, kAt, parent);
  Run(0.2f);
  // Stops the test here if nothing was emitted, since front() on an empty list is undefined.
  ASSERT_FALSE(effect->Particles().empty());
  EXPECT_EQ(effect->Particles().front().start_color, juice);
}

TEST_F(FXManagerTest, AFoodEffectLivesWithItsPropAndNoneAndHotMakeNothing) {
  for (TypeFxFood none : {TypeFxFood::None, TypeFxFood::Hot}) {
    EXPECT_FALSE(FXManager::Instance().PlayFxFood(none, kAt, parent));
  }
  std::vector<engine::Handle<engine::ParticleSystem>> effects;
  for (TypeFxFood type :
       {TypeFxFood::Smell, TypeFxFood::Delicious, TypeFxFood::Spicy, TypeFxFood::Sour}) {
    effects.push_back(FXManager::Instance().PlayFxFood(type, kAt, parent));
    ASSERT_TRUE(effects.back());
    EXPECT_EQ(effects.back()->Owner().Parent(), parent);
  }
  // Far longer than the timed effects above last, so a lifetime set by mistake would show.
  Run(10);
  for (const auto& effect : effects) EXPECT_TRUE(effect && effect->IsPlaying());
  world.Destroy(*parent);
  // Runs a single tick, after which the destroyed prop's effects must be gone too.
  Run(kStep);
  for (const auto& effect : effects) EXPECT_FALSE(effect);
}

}  // namespace
