/*
 * Drives a single fruit through its moves, pushes, effects and placement in a hand. The fixture
 * spawns it and ticks once, so a test starts with a fruit that has already lived a frame. A test
 * then calls a method, runs physics steps for longer than the motion takes, and reads position,
 * flags or the static game state. That state outlives a test, so those that read it set it to Wait
 * first.
 */
#include "minigames/kit/fruit.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "minigames/drink_game1/drink_game1.h"
#include "minigames/player_choose_mini_game/player_choose_mini_game.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Tovima::Minigame::MiniGameState;

constexpr float kStep = 1 / 50.0f;  // one physics step a frame

class FruitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& object = world.Spawn("Plum", nullptr, [](engine::GameObject& made) {
      made.SetTag("Fruit");
      made.AddComponent<Fruit>();
    });
    fruit = object.GetComponent<Fruit>();
    world.Tick(kStep);
  }

  void Run(float seconds) {
    // The sum of float steps decides when to stop, so the tick count may be off by one; callers
    // leave slack around a motion's end.
    for (float t = 0; t < seconds; t += kStep) world.Tick(kStep);
  }
  engine::Vec3 Position() const { return fruit->GetTransform().Position(); }

  engine::World world;
  Fruit* fruit = nullptr;
};

TEST_F(FruitTest, ASideMoveCompletesTheChoiceAndGoingBackIsAnImmediateJump) {
  const engine::Vec3 laid{0, 1, 0};
  // Of the two side points, the last is the one that MoveToChosePos(true) heads for.
  fruit->SetOrgPos(false, laid, {-2, 1, 0}, {2, 1, 0});
  Tovima::Minigame::PlayerChooseMiniGame::State = MiniGameState::Wait;

  fruit->MoveToChosePos(true);
  // The two checks bracket the move's length: unfinished after about 0.3 s, finished after about
  // 0.6 s.
  Run(0.3f);
  EXPECT_FALSE(fruit->PlayerChose());  // still on its way
  Run(0.3f);
  EXPECT_TRUE(fruit->PlayerChose());
  EXPECT_EQ(Tovima::Minigame::PlayerChooseMiniGame::State, MiniGameState::CheckTurn);
  EXPECT_NEAR(glm::distance(Position(), engine::Vec3(2, 1, 0)), 0, 1e-4);

  fruit->MoveBackOriginPos();
  EXPECT_FALSE(fruit->PlayerChose());
  // Exact equality works because the position is put back directly; a tween would still be at its
  // start here.
  EXPECT_EQ(Position(), laid);  // before any update
}

TEST_F(FruitTest, ADraggedDrinkClosesTheGateBeforeItMoves) {
  fruit->SetOrgDrinkGame1(true, {1, 0, 0}, {0, 2, 0}, true);
  EXPECT_EQ(fruit->GetTransform().LocalScale(), engine::Vec3(0.8f));
  Tovima::Minigame::DrinkGame1::State = MiniGameState::Wait;

  fruit->MoveToChosePos();
  // No tick lies between the call and this check, so the state must change inside MoveToChosePos
  // and not when the move ends.
  EXPECT_EQ(Tovima::Minigame::DrinkGame1::State, MiniGameState::CheckTurn);
  Run(0.6f);
  EXPECT_NEAR(glm::distance(Position(), engine::Vec3(0, 2, 0)), 0, 1e-4);
  // The drink was laid out at scale 0.8 and grows to full size on the way.
  EXPECT_NEAR(fruit->GetTransform().LocalScale().x, 1, 1e-4);
}

TEST_F(FruitTest, TheBlenderThrowAimsTurnTimesDistanceBelowTheMouth) {
  struct Case {
    int turn;
    float expected_y;
  };
  const engine::Vec3 mouth{1, 3, 2};
  // With 0.5 as the distance, turn 3 lands at 3 - 3 * 0.5 = 1.5, while turn 0 hits the mouth
  // itself.
  for (const Case& each : {Case{0, 3}, Case{1, 2.5f}, Case{3, 1.5f}}) {
    // Every case starts from the same far point, so a throw that did nothing could not pass on the
    // previous landing place.
    fruit->GetTransform().SetPosition({-4, 0, 5});
    fruit->HardFruitToBlender(each.turn, mouth, engine::Ease::InQuad, engine::Ease::OutBack, 0.5f,
                              0.4f);
    Run(0.5f);
    EXPECT_NEAR(glm::distance(Position(), engine::Vec3(1, each.expected_y, 2)), 0, 1e-4)
        << "turn " << each.turn;
  }
}

TEST_F(FruitTest, AForceStoredTwiceIsAppliedOnceWithTheLaterValue) {
  engine::GameObject& object = fruit->Owner();
  auto& body = object.AddComponent<engine::RigidBody>();
  // Without gravity the stored force is the only thing that can change the velocity.
  body.use_gravity = false;
  object.AddComponent<engine::BoxCollider>();
  world.Tick(kStep);

  fruit->AddForceToBlenderMiniGame1({10, 0, 0});
  fruit->AddForceToBlenderMiniGame1({0, 0, 5});
  world.Tick(kStep);
  const engine::Vec3 pushed = body.Velocity();
  // Zero on x shows that the second call replaced the first force; a sum would leave a push along
  // x as well.
  EXPECT_NEAR(pushed.x, 0, 1e-5);
  // A force acting for one step gives force * time / mass, here 5 * 0.02 = 0.1 divided by the
  // mass.
  EXPECT_NEAR(pushed.z, 5 * kStep / body.mass, 1e-4);
  EXPECT_EQ(fruit->state, State::None);

  Run(0.1f);
  EXPECT_NEAR(glm::distance(body.Velocity(), pushed), 0, 1e-4);  // no second push
}

TEST_F(FruitTest, OnlyFoodWithAVisibleEffectAttachesOne) {
  struct Case {
    TypeFxFood type;
    bool attaches;
  };
  for (const Case& each : {Case{TypeFxFood::None, false}, Case{TypeFxFood::Hot, false},
                           Case{TypeFxFood::Delicious, true}}) {
    fruit->typeFxFood = each.type;
    // Drops the handle of the previous case, so a set handle below can only come from this PlayFx.
    // The child count is taken afterwards for the same reason.
    fruit->fx.Reset();
    const size_t children = fruit->Owner().Children().size();
    fruit->PlayFx({0, 0.4f, 0});
    EXPECT_EQ(static_cast<bool>(fruit->fx), each.attaches);
    EXPECT_EQ(fruit->Owner().Children().size(), children + (each.attaches ? 1 : 0));
    fruit->StopFx();  // harmless with or without an effect
    if (each.attaches) {
      EXPECT_FALSE(fruit->fx->IsPlaying());
    }
  }
}

TEST_F(FruitTest, AFruitPutInAHandSitsStillAtTheHandsPoint) {
  auto& body = fruit->Owner().AddComponent<engine::RigidBody>();
  // The fall, the hand's quarter turn and the fruit's own tilt give SetupOnHand something to
  // cancel; from rest the checks would pass by themselves.
  body.SetVelocity({0, -3, 0});
  engine::GameObject& hand = world.Spawn("Hand", nullptr, [](engine::GameObject& made) {
    made.GetTransform().SetPosition({3, 1, 0});
    made.GetTransform().SetEulerAngles({0, 90, 0});
  });
  fruit->GetTransform().SetEulerAngles({30, 0, 0});

  fruit->SetupOnHand(hand);
  world.Tick(kStep);
  EXPECT_EQ(fruit->Owner().Parent(), &hand);
  EXPECT_FALSE(body.use_gravity);
  EXPECT_NEAR(glm::length(body.Velocity()), 0, 1e-5);
  EXPECT_NEAR(glm::distance(Position(), engine::Vec3(3, 1, 0)), 0, 1e-4);
  // A quaternion and its negative are the same rotation, so w may be 1 or -1 when there is no
  // turn.
  EXPECT_NEAR(std::abs(fruit->GetTransform().LocalRotation().w), 1, 1e-4);  // no turn in the hand
}

}  // namespace
