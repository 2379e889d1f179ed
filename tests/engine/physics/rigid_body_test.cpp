#include "engine/physics/rigid_body.h"

#include "physics_scene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kStepsPerSecond = 50;

TEST_F(PhysicsScene, ABodyFallsRestsSleepsAndFallsAgainWhenItsSupportGoes) {
  GameObject& table = Box("Table", {0, 0, 0}, {2, 0.2f, 2});
  Box("Gate", {0, 1, 0}, {1, 0.2f, 1}, true);
  GameObject& ball = Ball("Ball", {0, 2, 0}, 0.25f);
  auto& body = ball.AddComponent<RigidBody>();
  constexpr float kRestingHeight = 0.1f + 0.25f;

  Steps(4 * kStepsPerSecond);
  EXPECT_NEAR(ball.GetTransform().Position().y, kRestingHeight, 0.02f);
  EXPECT_NEAR(ball.GetTransform().Position().x, 0, 1e-3f);
  EXPECT_TRUE(body.IsSleeping());
  // On its way down it passed through the trigger: in once, out once.
  const std::vector<std::string> heard = TakeHeard();
  const auto count = [&](const std::string& line) {
    return std::count(heard.begin(), heard.end(), line);
  };
  EXPECT_EQ(count("Gate enter Ball"), 1);
  EXPECT_EQ(count("Gate exit Ball"), 1);

  world.Destroy(table);
  Steps(kStepsPerSecond / 2);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_LT(ball.GetTransform().Position().y, 0);
  EXPECT_LT(body.Velocity().y, -1);
}

TEST_F(PhysicsScene, BodiesTakeVelocitiesImpulsesAndMovesByHand) {
  GameObject& ball = Ball("Ball", {0, 0, 0});
  auto& body = ball.AddComponent<RigidBody>();
  body.use_gravity = false;
  body.mass = 2;
  body.AddImpulse({4, 0, 0});  // 2 units a second for a body of mass 2
  Steps(kStepsPerSecond);
  EXPECT_NEAR(ball.GetTransform().Position().x, 2, 0.05f);
  EXPECT_NEAR(body.Velocity().x, 2, 1e-3f);

  // Put somewhere else by hand, it goes on from there with the speed it had.
  ball.GetTransform().SetPosition({0, 5, 0});
  Steps(kStepsPerSecond);
  EXPECT_NEAR(ball.GetTransform().Position().x, 2, 0.05f);
  EXPECT_NEAR(ball.GetTransform().Position().y, 5, 1e-3f);

  body.SetVelocity({0, 0, 0});
  body.AddForce({0, 0, 100});  // for one step: 100 N / 2 kg * 0.02 s = 1 unit a second
  Steps(1);
  EXPECT_NEAR(body.Velocity().z, 1, 1e-3f);
}

TEST_F(PhysicsScene, AKinematicBodyFollowsItsTransformAndPushesOthers) {
  GameObject& paddle = Box("Paddle", {-2, 0, 0});
  paddle.AddComponent<RigidBody>().is_kinematic = true;
  GameObject& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  ball.AddComponent<RigidBody>().use_gravity = false;
  for (int i = 0; i < kStepsPerSecond; ++i) {
    paddle.GetTransform().SetPosition({-2 + 2.0f * i / kStepsPerSecond, 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(paddle.GetTransform().Position().x, -0.04f, 1e-4f);
  EXPECT_GT(ball.GetTransform().Position().x, 0.4f);
}

}  // namespace
}  // namespace engine
