// The third-person rig following a target and turning toward its lock-on points, in a scene
// where the camera sits on the pivot, so the pitch it settles on can be read from the geometry.
#include "actors/cameras/third_person_camera_actor.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tovima::Views::Actors {
namespace {

using engine::GameObject;
using engine::Vec3;

// Steps a small world by hand at sixty frames a second and reads back where the rig ends up. The
// fixture spawns the rig with its pivot and camera children, plus a target; a test then gives the
// rig a target and a lock-on and lets time pass. One test checks the glide, heading and pitch over
// a table of lock-on heights, the other counts logged errors while a part is absent. The table's
// cases share one rig, so each pass clears the target before the next.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPivotHeight = 1.5f;
constexpr Vec3 kTarget{4, 0, 6};

class ThirdPersonTest : public ::testing::Test {
 protected:
  ThirdPersonTest() {
    world.Spawn("Rig", nullptr, [this](GameObject& made) {
      rig = &made.AddComponent<ThirdPersonCameraActor>();
      pivot = &made.CreateChild("Pivot");
      pivot->GetTransform().SetLocalPosition({0, kPivotHeight, 0});
      eye = &pivot->CreateChild("Camera");
    });
    target = &Point("Target", kTarget);
    rig->pivot = *pivot;
    rig->camera = *eye;
  }
  GameObject& Point(const char* name, const Vec3& at) {
    return world.Spawn(name, nullptr,
                       [&at](GameObject& made) { made.GetTransform().SetPosition(at); });
  }
  void Seconds(float seconds) {
    // The summed float can fall just short of the limit, in which case one more tick runs: 0.1 s
    // is six or seven frames.
    for (float t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
  }
  Vec3 At() const { return rig->GetTransform().Position(); }
  float Pitch() const { return pivot->GetTransform().LocalEulerAngles().x; }

  engine::World world;
  ThirdPersonCameraActor* rig = nullptr;
  GameObject* pivot = nullptr;
  GameObject* eye = nullptr;
  GameObject* target = nullptr;
};

TEST_F(ThirdPersonTest, FollowsItsTargetAndFacesTheLockOnWithAnUnsignedPitch) {
  struct Case {
    const char* name;
    float rise;  // the lock-on's height over the camera, ten units ahead of where it settles
    float pitch;
  };
  // A height of 3 over a run of 10 gives atan(0.3), about 16.7 degrees. The steep case, 30 over
  // 10, would be about 71.6, hence the limit of 60.
  const float slope = glm::degrees(std::atan(0.3f));
  const Case cases[] = {
      {"below the camera", -3, slope},
      {"as far above it: looks down just the same", 3, slope},
      {"level with it", 0, 0},
      {"steeply below: held at the largest pitch", -30, 60},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // For a rise of -3 this is (4, -1.5, 16), while the camera settles at (4, 1.5, 6). The equal x
    // puts the point straight ahead, so the final heading is known too.
    const Vec3 lock = kTarget + Vec3(0, kPivotHeight + each.rise, 10);
    GameObject& point = Point("LockOn", lock);
    rig->SetTarget(target);
    rig->SetLockOn(&point, &point);
    // Taken from where the rig stands, since it carries over from the case before.
    float last_x = At().x;
    for (int frame = 0; frame < 180; ++frame) {
      world.Tick(kFrame);
      ASSERT_LE(At().x, kTarget.x + 1e-4f) << "glides in without overshooting";
      ASSERT_GE(At().x, last_x - 1e-4f);
      last_x = At().x;
    }
    EXPECT_NEAR(glm::distance(At(), kTarget), 0, 1e-2f);
    // Within 1e-4 of 1 means less than a degree off. The tilt must stay on the pivot: a rig
    // pitched by 16.7 degrees would give only 0.958.
    EXPECT_NEAR(glm::dot(rig->GetTransform().Forward(), engine::kForward), 1, 1e-4f)
        << "turned about the vertical toward the lock-on";
    EXPECT_NEAR(Pitch(), each.pitch, 0.1f);
    world.Destroy(point);
    // Cleared before time runs again, so no tick meets a target whose lock-on is gone.
    rig->SetTarget(nullptr);
    Seconds(0.1f);
  }
}

TEST_F(ThirdPersonTest, AMissingLockOnIsSaidOnceAndTheRigStandsStill) {
  // The count is not tied to this fixture, so the checks compare against a starting value.
  const int errors = engine::log::ErrorCount();
  rig->SetTarget(target);
  Seconds(0.5f);
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  // Compared exactly: about thirty ticks must not move the rig at all.
  EXPECT_EQ(At(), Vec3(0));

  GameObject& point = Point("LockOn", {0, 0, 20});
  rig->SetLockOn(&point, &point);
  Seconds(0.5f);
  EXPECT_GT(glm::length(At()), 1) << "complete again, it follows";
  world.Destroy(point);
  Seconds(0.5f);
  EXPECT_EQ(engine::log::ErrorCount(), errors + 2) << "said again once a part goes";
}

}  // namespace
}  // namespace Tovima::Views::Actors
