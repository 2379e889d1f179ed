/*
 * Checks small helpers that are independent of each other: joined and formatted text, arrow
 * geometry, wall-clock time, a camera's field of view, calls queued for the main thread and an
 * event that fires once. The clock, camera and runner tests make a World first, because it
 * supplies the clock, the screen size or the frames those helpers work with. The remaining tests
 * need no world.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/core/camera_extra.h"
#include "foundation/core/main_thread_runner.h"
#include "foundation/core/one_time_event.h"
#include "foundation/core/pelmer.h"
#include "foundation/core/time_utils.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace Quillary {
namespace {

using DebugUtils::Pelmer;

TEST(Pelmer, LeavesTheSeparatorOutWhileTheLineIsEmpty) {
  // A separator is written only once the line has text. Here null adds nothing but its separator,
  // so the line grows from "a" to "a, " to "a, , b"; a leading empty string leaves the line empty,
  // so "x" follows without one.
  EXPECT_EQ(Pelmer::Join({"a", nullptr, "b"}), "a, , b");
  EXPECT_EQ(Pelmer::Join({"", "x"}), "x");
  EXPECT_EQ(Pelmer::Join({}), "");
  EXPECT_EQ(Pelmer::Join({"level", 3, true}), "level, 3, True");
  // With an empty format the argument is still printed. In the next line the format 00 pads 7 to
  // two digits.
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
  // The two head lines mirror each other across the shaft, so their x values cancel out.
  EXPECT_NEAR(arrow.heads[0][1].x, -arrow.heads[1][1].x, 1e-5);  // one to each side
}

TEST(TimeUtils, TheDayChangesAtLocalMidnight) {
  engine::World world;
  constexpr double kDay = 86400;
  constexpr double kSomeDay = 20000 * kDay;
  auto clock = std::make_unique<engine::SteppedWallClock>(kSomeDay - 1);
  // The world takes ownership of the clock below, so this plain pointer is kept to move the time,
  // and is good only while the world holds that clock.
  auto* stepped = clock.get();
  world.SetWallClock(std::move(clock));
  EXPECT_EQ(Utils::TimeUtils::CurrentDays(), 19999);
  // One second after the start is exactly 20000 * 86400, the first second of the new day.
  stepped->SetElapsed(1);
  EXPECT_EQ(Utils::TimeUtils::CurrentDays(), 20000);
  // 3725 = 3600 + 2 * 60 + 5. The next value, 90061 = 86400 + 3600 + 60 + 1, gains a field for
  // days, and 125 seconds lose their last 5 when seconds are left out.
  EXPECT_EQ(Utils::TimeUtils::FormatTimeSpan(3725), "01:02:05");
  EXPECT_EQ(Utils::TimeUtils::FormatTimeSpan(90061), "1:01:01:01");
  EXPECT_EQ(Utils::TimeUtils::FormatTimeSpanExcludeSecond(125), "02min");
}

TEST(TimeUtils, UtcRunsBehindALocalClockAheadOfIt) {
  engine::World world;
  // 01:00 local time on day 20000, which two hours back is 23:00 UTC on day 19999.
  constexpr double kLocal = 20000 * 86400.0 + 3600;
  constexpr double kTwoHoursAhead = 7200;
  world.SetWallClock(std::make_unique<engine::SteppedWallClock>(kLocal, kTwoHoursAhead));
  EXPECT_DOUBLE_EQ(Utils::TimeUtils::CurrentSeconds(), kLocal);
  EXPECT_DOUBLE_EQ(Utils::TimeUtils::CurrentSecondsUtc(), kLocal - kTwoHoursAhead);
  EXPECT_EQ(Utils::TimeUtils::CurrentTicks() - Utils::TimeUtils::CurrentTicksUtc(),
            static_cast<int64_t>(kTwoHoursAhead) * Utils::TimeUtils::kTicksPerSecond);
  // Just after local midnight: the local day has begun, the UTC one has not.
  EXPECT_EQ(Utils::TimeUtils::Now().Day(), 4);
  EXPECT_EQ(Utils::TimeUtils::TicksToDateTime(Utils::TimeUtils::CurrentTicksUtc()).Day(), 3);
}

TEST(TimeUtils, MomentsReadTheirCalendarOnBothSidesOfTheEpoch) {
  struct Case {
    double seconds;
    int year, month, day, hour, minute, second;
  };
  // One second before the epoch has to round down to the day before, not towards zero. The half
  // second in 3725.5 is missing from the calendar fields, yet the span checked below still returns
  // it. The last case is the final second of a leap day.
  const Case cases[] = {
      {0, 1970, 1, 1, 0, 0, 0},
      {-1, 1969, 12, 31, 23, 59, 59},
      {20000 * 86400.0 + 3725.5, 2024, 10, 4, 1, 2, 5},
      {951782400 + 86399, 2000, 2, 29, 23, 59, 59},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const Utils::DateTime at = Utils::TimeUtils::SecondsToDateTime(c.seconds);
    EXPECT_EQ((std::array{at.Year(), at.Month(), at.Day(), at.Hour(), at.Minute(), at.Second()}),
              (std::array{c.year, c.month, c.day, c.hour, c.minute, c.second}));
    EXPECT_DOUBLE_EQ(Utils::TimeUtils::TimespanSeconds(Utils::TimeUtils::Epoch, at), c.seconds);
  }
  // The span runs from the first argument to the second, so going back 5400 seconds gives -5400 /
  // 3600 = -1.5.
  EXPECT_DOUBLE_EQ(Utils::TimeUtils::TimespanHours(Utils::TimeUtils::SecondsToDateTime(5400),
                                                   Utils::TimeUtils::Epoch),
                   -1.5);
  // The mark names the clock; a span between the two epochs is taken on their ticks.
  EXPECT_EQ(Utils::TimeUtils::TimespanSeconds(Utils::TimeUtils::Epoch, Utils::TimeUtils::EpochUtc),
            0);
  EXPECT_FALSE(Utils::TimeUtils::Epoch == Utils::TimeUtils::EpochUtc);
}

TEST(CameraExtra, KeepsTheSidesOfNarrowScreensAndLeavesMiddleShapesAlone) {
  struct Case {
    glm::ivec2 screen;
    bool widens;
  };
  // 1080 / 2340 is about 0.46, narrower than the 0.5625 used below, so the view widens. The other
  // two are both 0.75 and keep their 60 degrees.
  for (const Case& c :
       {Case{{1080, 2340}, true}, Case{{768, 1024}, false}, Case{{900, 1200}, false}}) {
    engine::World world;
    world.GetInput().SetScreenSize(c.screen.x, c.screen.y);
    engine::GameObject& object = world.CreateObject("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.field_of_view = 60;
    object.AddComponent<Utils::CameraExtra>();
    // No frame is run after this, so the adjustment has to be complete once the object is awake.
    world.Wake(object);
    if (c.widens) {
      const float aspect = 1080.0f / 2340.0f;
      // The horizontal angle that 60 degrees gives at 0.5625 is kept and turned back into a
      // vertical one for the real aspect, which makes it larger than 60.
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
  // Fetched before the worker starts, so that thread does nothing with the runner but Enqueue.
  auto& runner = Utils::MainThreadRunner::Instance();
  std::vector<int> ran;
  std::thread worker([&runner, &ran] {
    for (int i = 0; i < 3; ++i) runner.Enqueue([&ran, i] { ran.push_back(i); });
  });
  // Joining before the first tick fixes the queue order and keeps ran from being used by two
  // threads at once.
  worker.join();
  runner.Enqueue([&runner, &ran] { runner.Enqueue([&ran] { ran.push_back(9); }); });
  // Frames 1 to 3 run 0, 1 and 2, frame 4 runs the call that queues another, and frame 5 runs that
  // one.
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
  // Without a callback there is nothing to call, but the event still counts as triggered.
  empty.Trigger();
  EXPECT_TRUE(empty.Triggered());
}

}  // namespace
}  // namespace Quillary
