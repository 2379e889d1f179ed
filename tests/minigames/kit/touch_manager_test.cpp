/*
 * Sends pointer events through the world's input and checks how a pressed fruit is dragged. The
 * fixture sets up a camera and a touch manager, and Box puts a collider where the centre of the
 * screen points. A press picks the fruit, moves slide it over a plane of normal (1, 1, 1) through
 * its starting place, and a release ends the drag. The handle _obj tells whether a drag is under
 * way.
 */
#include "minigames/kit/touch_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "minigames/kit/camera_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = engine::PointerEvent::Kind;

constexpr float kStep = 1 / 60.0f;
constexpr engine::Vec2 kCentre{270, 480};  // of the default 540 x 960 screen
constexpr engine::Vec2 kAside{330, 520};
constexpr engine::Vec2 kEmpty{20, 20};

// A camera ten units behind the origin looking along +z, a touch manager, and a box at the
// origin under the centre of the screen.
class TouchManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& rig = world.Spawn("Rig", nullptr, [this](engine::GameObject& made) {
      made.AddComponent<CameraManager>();
      touch = &made.AddComponent<TouchManager>();
      engine::GameObject& eye = made.CreateChild("Eye");
      eye.GetTransform().SetPosition({0, 0, -10});
      camera = &eye.AddComponent<engine::Camera>();
    });
    // The camera must be the current one before pointers arrive, since screen points become rays
    // through it.
    rig.GetComponent<CameraManager>()->SetCurrent(camera);
    world.Tick(kStep);
  }

  engine::GameObject& Box(const std::string& tag) {
    return world.Spawn("Box", nullptr, [&tag](engine::GameObject& made) {
      made.SetTag(tag);
      made.AddComponent<engine::BoxCollider>();
    });
  }
  void Pointer(Kind kind, engine::Vec2 at) {
    world.GetInput().Push({kind, 0, at});
    // Events wait in the input until a tick, so one tick per event lets a caller check the result
    // at once.
    world.Tick(kStep);
  }

  engine::World world;
  TouchManager* touch = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(TouchManagerTest, AFruitFollowsThePointerOnItsSlantedPlaneUntilReleased) {
  engine::GameObject& box = Box("Fruit");
  const engine::Vec3 start = box.GetTransform().Position();

  Pointer(Kind::Down, kCentre);
  EXPECT_EQ(box.GetTransform().Position(), start);  // the press itself moves nothing
  Pointer(Kind::Move, kAside);
  const engine::Vec3 dragged = box.GetTransform().Position();
  EXPECT_GT(dragged.x, start.x + 0.1f);
  // A displacement within the plane is at right angles to its normal, so the dot product is zero.
  EXPECT_NEAR(glm::dot(dragged - start, glm::normalize(engine::Vec3(1, 1, 1))), 0, 1e-4);

  Pointer(Kind::Move, kCentre);
  EXPECT_NEAR(glm::distance(box.GetTransform().Position(), start), 0, 1e-4);  // offset kept

  Pointer(Kind::Up, kCentre);
  // The button is down again but over nothing, so the next move would shift the box only if the
  // release had not let go of it.
  Pointer(Kind::Down, kEmpty);
  Pointer(Kind::Move, kAside);
  EXPECT_NEAR(glm::distance(box.GetTransform().Position(), start), 0, 1e-4);
}

TEST_F(TouchManagerTest, APressOnAnythingButAFruitStartsNoDrag) {
  engine::GameObject& box = Box("Untagged");
  Pointer(Kind::Down, kCentre);
  Pointer(Kind::Move, kAside);
  EXPECT_FALSE(touch->_obj);
  EXPECT_EQ(box.GetTransform().Position(), engine::Vec3(0, 0, 0));
}

TEST_F(TouchManagerTest, APointerRayAlongThePlaneLeavesTheFruitWhereItIs) {
  engine::GameObject& box = Box("Fruit");
  Pointer(Kind::Down, kCentre);
  // Without a drag under way, the unmoved box below would prove nothing.
  ASSERT_TRUE(touch->_obj);
  // Looking along (1, -1, 0), which lies in every plane of normal (1, 1, 1).
  camera->GetTransform().SetEulerAngles({45, 90, 0});
  // The ray starts at (0, 0, -10), off the plane x + y + z = 0, and runs parallel to it, since 1 -
  // 1 + 0 = 0. They never meet, so there is no point to drag to.
  Pointer(Kind::Move, kCentre);
  EXPECT_EQ(box.GetTransform().Position(), engine::Vec3(0, 0, 0));
}

TEST_F(TouchManagerTest, AFruitDestroyedMidDragEndsTheDragQuietly) {
  engine::GameObject& box = Box("Fruit");
  Pointer(Kind::Down, kCentre);
  world.Destroy(box);
  const int errors = engine::log::ErrorCount();
  // The first move finds the fruit gone; the second shows that the ended drag stays quiet.
  Pointer(Kind::Move, kAside);
  Pointer(Kind::Move, kCentre);
  EXPECT_FALSE(touch->_obj);
  EXPECT_EQ(engine::log::ErrorCount(), errors);
}

}  // namespace
