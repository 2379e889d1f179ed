/*
 * Checks how the manager switches between a main camera and two rigs, and how a rig moves to its
 * home pose, to the food and back. Movement is read from the current camera's transform after
 * enough ticks for the tween to finish. A rig has to be prepared before LookFood or GoBack, since
 * both act on the current one.
 */
#include "minigames/kit/camera_manager.h"

#include "engine/scene/world.h"
#include "minigames/kit/camera_move.h"

#include <gtest/gtest.h>

namespace {

class CameraManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& root = world.CreateObject("Cameras");
    manager = &root.AddComponent<CameraManager>();
    manager->cameraMain = Camera(root, "Main", {0, 3, -10}, {});
    manager->cameraPlayerChoose = Camera(root, "PlayerChoose", kHome, kHomeTurn);
    manager->cameraPlayerDrink = Camera(root, "PlayerDrink", kHome, kHomeTurn);
    world.Wake(root);
    world.Tick(kStep);
  }

  // Only the home pose is stored in the move component; the transform stays where it was created.
  // That is why a rig is not at home until it has been prepared.
  engine::Camera& Camera(engine::GameObject& root, const char* name, engine::Vec3 home,
                         engine::Vec3 turn) {
    engine::GameObject& object = root.CreateChild(name);
    auto& move = object.AddComponent<CameraMove>();
    move.orgPos = home;
    move.orgRotation = turn;
    return object.AddComponent<engine::Camera>();
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) world.Tick(kStep);
  }

  // Follows whichever camera is current, so its meaning changes once a rig is prepared.
  engine::Vec3 Position() const { return manager->Current()->GetTransform().Position(); }

  static constexpr float kStep = 1 / 60.0f;
  static constexpr engine::Vec3 kHome{-9, 4, 1.5f};
  static constexpr engine::Vec3 kHomeTurn{20, -90, 0};
  engine::World world;
  CameraManager* manager = nullptr;
};

TEST_F(CameraManagerTest, PreparingARigSwitchesTheMainCameraOffAndGoesHomeOnTheNextUpdate) {
  EXPECT_FALSE(manager->cameraPlayerChoose->Enabled());  // switched off before the first frame
  manager->ReparePlayerChoose();
  EXPECT_EQ(manager->Current(), manager->cameraPlayerChoose.TryGet());
  EXPECT_FALSE(manager->cameraMain->Enabled());
  EXPECT_NE(Position(), kHome);  // a zero-length tween applies on the next update
  Run(kStep);
  EXPECT_NEAR(glm::distance(Position(), kHome), 0, 1e-4);
}

// The look sets x and y but keeps the 2.5 in z, while going back restores z to 1.5 as well. The
// home turn of -90 about y reads back as 270, the same angle in the range from 0 to 360.
TEST_F(CameraManagerTest, TheFoodLookKeepsZAndGoingBackReturnsToTheAuthoredPose) {
  manager->ReparePlayerDrink();
  Run(kStep);
  manager->Current()->GetTransform().SetPosition({-9, 4, 2.5f});  // a game moved it in z
  manager->LookFood();
  Run(1.1f);
  EXPECT_NEAR(glm::distance(Position(), engine::Vec3(-6.81f, 3.35f, 2.5f)), 0, 1e-3);
  manager->GoBack();
  Run(1.1f);
  EXPECT_NEAR(glm::distance(Position(), kHome), 0, 1e-3);
  const engine::Vec3 turn = manager->Current()->GetTransform().EulerAngles();
  EXPECT_NEAR(turn.x, 20, 1e-2);
  EXPECT_NEAR(turn.y, 270, 1e-2);
}

}  // namespace
