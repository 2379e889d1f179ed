// The drag-and-pinch camera rig over a floor, driven by fingers a frame at a time: a rig whose
// camera looks down at a 20 by 20 area, the fingers' movement turned into movement on the floor.
#include "actors/cameras/drag_camera_actor.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Tovima::Views::Actors {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Kind = engine::PointerEvent::Kind;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kAreaHalf = 10;
constexpr float kNear = 1e-3f;

class DragCameraTest : public ::testing::Test {
 protected:
  // A 16:9 screen, where the authored fields of view hold as they are.
  static constexpr int kWidth = 1920;
  static constexpr int kHeight = 1080;
  static constexpr Vec2 kMiddle{kWidth / 2.0f, kHeight / 2.0f};
  static constexpr Vec3 kStart{3, 2, -2};

  void Build(int width = kWidth, int height = kHeight, bool with_box = true) {
    world.reset();
    world = std::make_unique<engine::World>();
    world->GetInput().SetScreenSize(width, height);
    engine::BoxCollider* area = nullptr;
    world->Spawn("Area", nullptr, [&](GameObject& made) {
      area = &made.AddComponent<engine::BoxCollider>();
      area->size = {2 * kAreaHalf, 1, 2 * kAreaHalf};
    });
    world->Spawn("Rig", nullptr, [&](GameObject& made) {
      made.GetTransform().SetPosition(kStart);
      rig = &made.AddComponent<DragCameraActor>();
      GameObject& eye = made.CreateChild("Camera");
      eye.GetTransform().SetLocalPosition({0, 10, -10});
      eye.GetTransform().SetLocalEulerAngles({45, 0, 0});
      camera = &eye.AddComponent<engine::Camera>();
      if (with_box) rig->box = *area;
      rig->camera = *camera;
      rig->screenDepth = {engine::ScreenDepth::Conversion::HeightIntercept, 0, *camera};
    });
  }
  void Initialize() {
    Build();
    rig->Initialize();
  }

  void Push(Kind kind, int finger, const Vec2& at) { world->GetInput().Push({kind, finger, at}); }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world->Tick(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
  // Presses the mouse at the middle and moves it right by `pixels`, a pixel a frame.
  void DragRight(int pixels) {
    Push(Kind::Down, 0, kMiddle);
    Frames();
    for (int step = 1; step <= pixels; ++step) {
      Push(Kind::Move, 0, kMiddle + Vec2(step, 0));
      Frames();
    }
  }
  // One quick stroke of `pixels` to the right, lifted at once.
  void Flick(int pixels) {
    Push(Kind::Down, 0, kMiddle);
    Frames();
    Push(Kind::Move, 0, kMiddle + Vec2(pixels, 0));
    Frames();
    Push(Kind::Up, 0, kMiddle + Vec2(pixels, 0));
    Frames();
  }
  Vec3 At() const { return rig->GetTransform().Position(); }
  // How far the floor moves under a finger that moves right by `pixels` from `from`.
  float FloorUnder(const Vec2& from, float pixels) const {
    return rig->screenDepth.ConvertDelta(from, from + Vec2(pixels, 0)).x;
  }

  std::unique_ptr<engine::World> world;
  DragCameraActor* rig = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(DragCameraTest, SetsItselfUpOnTheFloorWithFieldsOfViewFitToTheScreen) {
  struct Case {
    const char* name;
    int width;
    int height;
    bool widened;
  };
  const Case cases[] = {{"4:3", 1024, 768, true},
                        {"16:9", 1920, 1080, false},
                        {"21:9", 2520, 1080, false},
                        {"a phone held upright", 1080, 1920, true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Build(each.width, each.height);
    rig->Initialize();
    const float aspect = static_cast<float>(each.width) / static_cast<float>(each.height);
    const auto across = [](float vertical, float shape) {
      return engine::Camera::VerticalToHorizontalFov(vertical, shape);
    };
    for (const auto& [authored, made] :
         {std::pair{40.0f, rig->minZoom}, {60.0f, rig->maxZoom}, {60.0f, rig->OriginFov()}}) {
      if (each.widened) {
        EXPECT_GT(made, authored);
        EXPECT_NEAR(across(made, aspect), across(authored, DragCameraActor::RefAspect), 1e-3f)
            << "the sides seen stay as on a 16:9 screen";
      } else {
        EXPECT_EQ(made, authored);
      }
    }
    EXPECT_EQ(camera->field_of_view, rig->OriginFov());
  }
  EXPECT_EQ(rig->OriginPosition(), kStart);
  EXPECT_EQ(At(), Vec3(0)) << "the point of the area nearest the world's origin, on the floor";
  EXPECT_TRUE(rig->CanDrag());
  EXPECT_FALSE(rig->CanZoom());
}

TEST_F(DragCameraTest, AFingerDragsTheRigOnlyOnceItHasTravelledTheThreshold) {
  struct Case {
    int pixels;
    bool drags;
  };
  for (const Case each : {Case{19, false}, Case{20, true}, Case{40, true}}) {
    SCOPED_TRACE(each.pixels);
    Initialize();
    DragRight(each.pixels);
    Seconds(2);  // held still while the remaining drag is used up
    if (each.drags) {
      // The floor went right under the finger from where the threshold was passed: the rig goes
      // the other way by the sensitivity.
      const float expected =
          -rig->dragSensitivity * FloorUnder(kMiddle + Vec2(19, 0), each.pixels - 19);
      EXPECT_NEAR(At().x, expected, kNear);
    } else {
      EXPECT_EQ(At(), Vec3(0));
    }
    EXPECT_NEAR(glm::length(rig->DragRemainingDelta()), 0, kNear);
  }
}

TEST_F(DragCameraTest, InertiaDecidesWhetherTheGlideStopsOnceTheFingerLifts) {
  // Without inertia the glide is used up as the dampening consumes it, finger down or not: the
  // rig comes to rest having moved by the whole stroke.
  Initialize();
  Flick(30);
  const float stroke = -rig->dragSensitivity * FloorUnder(kMiddle, 30);
  EXPECT_GT(At().x, stroke) << "still gliding";
  Seconds(3);
  EXPECT_NEAR(At().x, stroke, kNear);
  EXPECT_NEAR(glm::length(rig->DragRemainingDelta()), 0, kNear);

  // With full inertia nothing is consumed once the finger is up: it glides to the area's edge.
  Initialize();
  rig->dragInertia = 1;
  Flick(30);
  const Vec3 remaining = rig->DragRemainingDelta();
  EXPECT_GT(glm::length(remaining), 0);
  Seconds(3);
  EXPECT_EQ(rig->DragRemainingDelta(), remaining);
  EXPECT_NEAR(At().x, -kAreaHalf, kNear);
  EXPECT_EQ(At().y, 0) << "always on the floor";
}

TEST_F(DragCameraTest, TwoFingersPinchToZoomOnceZoomIsUnlockedAndAPinchStopsTheDrag) {
  Initialize();
  const Vec2 left = kMiddle - Vec2(100, 0);
  const Vec2 right = kMiddle + Vec2(100, 0);
  Push(Kind::Down, 1, left);
  Push(Kind::Down, 2, right);
  Frames();
  Push(Kind::Move, 1, left - Vec2(10, 0));
  Push(Kind::Move, 2, right + Vec2(10, 0));
  Frames();
  EXPECT_EQ(camera->field_of_view, 60) << "zoom is locked until unlocked";

  rig->UnlockZoomCamera();
  Push(Kind::Move, 1, left - Vec2(21, 0));
  Push(Kind::Move, 2, right + Vec2(21, 0));  // the spread grows by a tenth
  Frames();
  EXPECT_NEAR(camera->field_of_view, 60 / 1.1f, kNear) << "all at once without dampening";
  for (int frame = 0; frame < 10; ++frame) {
    Push(Kind::Move, 1, left - Vec2(21 + 20 * frame, 0));
    Push(Kind::Move, 2, right + Vec2(21 + 20 * frame, 0));
    Frames();
  }
  EXPECT_EQ(camera->field_of_view, rig->minZoom) << "held within the bounds";
  Push(Kind::Up, 1, left);
  Push(Kind::Up, 2, right);
  Frames(2);

  // A drag under way, then a second finger that pinches: the pinch frame clears the rest.
  DragRight(40);
  Push(Kind::Down, 2, kMiddle + Vec2(240, 0));
  Frames();
  ASSERT_GT(glm::length(rig->DragRemainingDelta()), 0);
  const Vec3 before = At();
  Push(Kind::Move, 2, kMiddle + Vec2(300, 0));
  Frames();
  EXPECT_EQ(rig->DragRemainingDelta(), Vec3(0));
  EXPECT_EQ(At(), before) << "no drag in a pinch frame";
}

TEST_F(DragCameraTest, ScriptedMovesRespectTheLocks) {
  Initialize();
  int done = 0;
  const auto count = [&done] { ++done; };

  rig->LockDragCamera({5, 3, 5}, 0.5f, count);
  rig->FocusToCheckIfLocked({-5, 0, -5}, 1, count);
  EXPECT_EQ(done, 1) << "locked: completes at once and does not move";
  Seconds(0.6f);
  EXPECT_NEAR(glm::distance(At(), Vec3(5, 0, 5)), 0, kNear);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(rig->CanDrag()) << "until unlocked";
  DragRight(60);
  EXPECT_NEAR(glm::distance(At(), Vec3(5, 0, 5)), 0, kNear) << "fingers do not move a locked rig";
  Push(Kind::Up, 0, kMiddle);
  rig->UnlockDragCamera();

  // A later move cuts an earlier one short without completing it; targets stay in the area.
  rig->FocusTo({40, 0, 0}, 1, count);
  Seconds(0.2f);
  rig->FocusTo({0, 0, 40}, 0.3f, count);
  Seconds(0.5f);
  EXPECT_NEAR(glm::distance(At(), Vec3(0, 0, kAreaHalf)), 0, kNear);
  EXPECT_EQ(done, 3);
  rig->ZoomTo(10, 0.2f);
  Seconds(0.3f);
  EXPECT_EQ(camera->field_of_view, rig->minZoom);

  rig->BackToOriginal(0.5f);
  Seconds(0.6f);
  EXPECT_EQ(camera->field_of_view, rig->minZoom) << "zoom was locked: nothing went back";
  rig->UnlockZoomCamera();
  rig->BackToOriginal(0.5f);
  EXPECT_FALSE(rig->CanDrag());
  EXPECT_FALSE(rig->CanZoom());
  Seconds(0.6f);
  EXPECT_NEAR(glm::distance(At(), Vec3(kStart.x, 0, kStart.z)), 0, kNear);
  EXPECT_NEAR(camera->field_of_view, rig->OriginFov(), kNear);
  EXPECT_TRUE(rig->CanDrag());
  EXPECT_TRUE(rig->CanZoom());
}

TEST_F(DragCameraTest, ARigWithoutItsAreaSaysSoAndStaysPut) {
  Build(kWidth, kHeight, /*with_box=*/false);
  const int errors = engine::log::ErrorCount();
  rig->Initialize();
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  DragRight(60);
  Seconds(1);
  EXPECT_EQ(At(), kStart);
  EXPECT_FALSE(rig->CanDrag());
}

}  // namespace
}  // namespace Tovima::Views::Actors
