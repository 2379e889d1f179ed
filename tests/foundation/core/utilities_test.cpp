#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/core/camera_extra.h"
#include "foundation/core/main_thread_runner.h"
#include "foundation/core/one_time_event.h"
#include "foundation/core/pelmer.h"
#include "foundation/core/time_utils.h"

#include <gtest/gtest.h>

#include <thread>

namespace Quillary {
namespace {

using DebugUtils::Pelmer;

TEST(Pelmer, LeavesTheSeparatorOutWhileTheLineIsEmpty) {
  EXPECT_EQ(Pelmer::Join({"a", nullptr, "b"}), "a, , b");
  EXPECT_EQ(Pelmer::Join({"", "x"}), "x");
  EXPECT_EQ(Pelmer::Join({}), "");
  EXPECT_EQ(Pelmer::Join({"level", 3, true}), "level, 3, True");
  EXPECT_EQ(Pelmer::Format("", {5}), "5");
  EXPECT_EQ(Pelmer::Format("{0}:{1:00}", {3, 7}), "3:07");
}

TEST(Pelmer, AnArrowsHeadFoldsBackFromItsTip) {
  const auto arrow = Pelmer::Arrow({0, 0, 0}, {0, 0, 2}, 0.25f, 20);
  EXPECT_EQ(arrow.shaft[1], engine::Vec3(0, 0, 2));
  for (const auto& head : arrow.heads) {
    EXPECT_EQ(head[0], engine::Vec3(0, 0, 2));
    EXPECT_NEAR(glm::distance(head[0], head[1]), 0.25f, 1e-5);
    EXPECT_LT(head[1].z, 2);  // back along the shaft
  }
  EXPECT_NEAR(arrow.heads[0][1].x, -arrow.heads[1][1].x, 1e-5);  // one to each side
}

TEST(TimeUtils, TheDayChangesAtLocalMidnight) {
  engine::World world;
  constexpr double kDay = 86400;
  constexpr double kSomeDay = 20000 * kDay;
  auto clock = std::make_unique<engine::SteppedWallClock>(kSomeDay - 1);
  auto* stepped = clock.get();
  world.SetWallClock(std::move(clock));
  EXPECT_EQ(Utils::TimeUtils::CurrentDays(), 19999);
  stepped->SetElapsed(1);
  EXPECT_EQ(Utils::TimeUtils::CurrentDays(), 20000);
  EXPECT_EQ(Utils::TimeUtils::FormatTimeSpan(3725), "01:02:05");
  EXPECT_EQ(Utils::TimeUtils::FormatTimeSpan(90061), "1:01:01:01");
  EXPECT_EQ(Utils::TimeUtils::FormatTimeSpanExcludeSecond(125), "02min");
}

TEST(CameraExtra, KeepsTheSidesOfNarrowScreensAndLeavesMiddleShapesAlone) {
  struct Case {
    glm::ivec2 screen;
    bool widens;
  };
  for (const Case& c :
       {Case{{1080, 2340}, true}, Case{{768, 1024}, false}, Case{{900, 1200}, false}}) {
    engine::World world;
    world.GetInput().SetScreenSize(c.screen.x, c.screen.y);
    engine::GameObject& object = world.CreateObject("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.field_of_view = 60;
    object.AddComponent<Utils::CameraExtra>();
    world.Wake(object);
    if (c.widens) {
      const float aspect = 1080.0f / 2340.0f;
      EXPECT_NEAR(camera.field_of_view,
                  Utils::CameraExtra::HFov2VFov(Utils::CameraExtra::VFov2HFov(60, 0.5625f), aspect),
                  1e-3);
      EXPECT_GT(camera.field_of_view, 60);
    } else {
      EXPECT_FLOAT_EQ(camera.field_of_view, 60);
    }
  }
}

TEST(MainThreadRunner, RunsOneQueuedCallAFrameAndACallMayQueueAnother) {
  engine::World world;
  auto& runner = Utils::MainThreadRunner::Instance();
  std::vector<int> ran;
  std::thread worker([&runner, &ran] {
    for (int i = 0; i < 3; ++i) runner.Enqueue([&ran, i] { ran.push_back(i); });
  });
  worker.join();
  runner.Enqueue([&runner, &ran] { runner.Enqueue([&ran] { ran.push_back(9); }); });
  for (int frame = 1; frame <= 5; ++frame) world.Tick(0.016f);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 9}));
}

TEST(OneTimeEvent, TriggersOnceUntilReset) {
  int calls = 0;
  Utils::OneTimeEvent event([&calls] { ++calls; });
  event.Trigger();
  event.Trigger();
  EXPECT_EQ(calls, 1);
  event.Reset();
  event.Trigger();
  EXPECT_EQ(calls, 2);
  Utils::OneTimeEvent empty;
  empty.Trigger();
  EXPECT_TRUE(empty.Triggered());
}

}  // namespace
}  // namespace Quillary
