// The gesture layer over the world's input: fingers followed from touch to lift, taps told from
// swipes, the centres and pinch of a set of fingers, the filter for fingers that began on the
// interface, and screen points turned into world points.
#include "engine/input/gestures.h"

#include "engine/input/input.h"
#include "engine/input/screen_depth.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Drives the gesture layer through a real world: pointer events are pushed, a tick handles them,
// and the listeners write what they were told into one list. That list keeps the order of the
// events, so a test can check the order as well as the set.
class GesturesTest : public ::testing::Test {
 protected:
  GesturesTest() {
    world.GetInput().SetScreenSize(540, 960);
    // Makes a listener for one kind of event. The inner lambda keeps only the pointer to the name,
    // which is fine for the string literals passed here, as they last for the whole program.
    const auto note = [this](const char* what) {
      return [this, what](const GestureFinger& finger) {
        heard.push_back(std::string(what) + " " + std::to_string(finger.id));
      };
    };
    subscriptions.push_back(gestures.OnFingerDown.Add(note("down")));
    subscriptions.push_back(gestures.OnFingerUp.Add(note("up")));
    subscriptions.push_back(gestures.OnFingerTap.Add(note("tap")));
    subscriptions.push_back(gestures.OnFingerSwipe.Add(note("swipe")));
  }

  // Takes effect at the next tick, so several events pushed before one Frames() call belong to the
  // same frame.
  void Push(PointerEvent::Kind kind, int finger, const Vec2& at) {
    world.GetInput().Push({kind, finger, at});
  }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world.Tick(kFrame);
  }
  // The result points into the gesture layer's own list, so look the finger up again after each
  // tick instead of keeping the pointer. It is null once the finger is no longer listed.
  const GestureFinger* Finger(int id) const {
    for (const GestureFinger& finger : gestures.Fingers()) {
      if (finger.id == id) return &finger;
    }
    return nullptr;
  }
  // Hands over what was heard and leaves the list empty, so each check covers only the events
  // since the one before.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  World world;
  // Taken from the world, so it must stay declared after it: members are initialised in the order
  // of declaration.
  Gestures& gestures = Gestures::Of(world);
  // A subscription cancels when it is destroyed, so they are kept here for as long as the test
  // runs.
  std::vector<Subscription> subscriptions;
  std::vector<std::string> heard;
};

using Kind = PointerEvent::Kind;
using Names = std::vector<std::string>;

TEST_F(GesturesTest, FollowsSeveralFingersFromTouchToTheFrameAfterTheyLift) {
  Push(Kind::Down, 1, {100, 100});
  Push(Kind::Down, 2, {300, 100});
  Frames();
  EXPECT_EQ(Heard(), (Names{"down 1", "down 2"}));
  ASSERT_EQ(gestures.Fingers().size(), 2u);
  EXPECT_EQ(gestures.Fingers()[0].id, 1) << "in the order they touched";

  Push(Kind::Move, 1, {110, 130});
  Frames();
  const GestureFinger* first = Finger(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->start_screen_position, Vec2(100, 100));
  EXPECT_EQ(first->last_screen_position, Vec2(100, 100));
  // The movement of this frame alone: from (100, 100) to (110, 130).
  EXPECT_EQ(first->ScreenDelta(), Vec2(10, 30));
  EXPECT_EQ(Finger(2)->ScreenDelta(), Vec2(0, 0)) << "held still";
  Frames();
  EXPECT_EQ(Finger(1)->ScreenDelta(), Vec2(0, 0)) << "a frame without movement moves nothing";
  // Measured from where the finger touched, not from the last frame, so it stays while
  // ScreenDelta() falls back to zero.
  EXPECT_EQ(Finger(1)->SwipeScreenDelta(), Vec2(10, 30));

  Push(Kind::Up, 1, {110, 130});
  Frames();
  ASSERT_NE(Finger(1), nullptr) << "still listed the frame it lifts";
  EXPECT_TRUE(Finger(1)->up);
  EXPECT_EQ(Heard(), (Names{"up 1"})) << "held too long for a tap, too short a way for a swipe";
  EXPECT_EQ(FingerFilter{}.Fingers(gestures).size(), 1u) << "a lifted finger only when asked";
  EXPECT_EQ(FingerFilter{}.Fingers(gestures, true).size(), 2u);
  Frames();
  EXPECT_EQ(Finger(1), nullptr);
  EXPECT_NE(Finger(2), nullptr);

  // A card over the game takes its fingers away: no up, no tap.
  world.GetInput().SetGameInputBlocked(true);
  Frames();
  // Finger 2 was still down until now, so the list empties because of the block and not because of
  // a lift.
  EXPECT_TRUE(gestures.Fingers().empty());
  EXPECT_TRUE(Heard().empty());
}

TEST_F(GesturesTest, TellsTapsFromSwipesByTimeAndTravel) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;  // a point a frame after the press at the first one
    int held_frames;         // still frames before the release
    // Given to SetScreenDensity(). The same 30 pixel flick tells nothing at 0 and is a swipe at
    // 400.
    float density;
    const char* told;  // "tap", "swipe" or nothing
  };
  // Every move takes a frame and so does the release. The press held long lasts 31 frames, about
  // 0.52 seconds; the quick flick covers its 90 pixels in 3 frames, and the slow drag takes 73
  // frames, about 1.2 seconds, for the same way.
  const Case cases[] = {
      {"a quick press in place", {{200, 200}}, 0, 0, "tap"},
      {"a press that wobbles a little", {{200, 200}, {206, 203}}, 0, 0, "tap"},
      {"a press held long", {{200, 200}}, 30, 0, nullptr},
      {"a press that strays and comes back", {{200, 200}, {230, 200}, {200, 200}}, 0, 0, nullptr},
      {"a quick flick", {{200, 200}, {240, 200}, {290, 200}}, 0, 0, "swipe"},
      {"a slow drag the same way", {{200, 200}, {240, 200}, {290, 200}}, 70, 0, nullptr},
      {"a short flick", {{200, 200}, {230, 200}}, 0, 0, nullptr},
      {"the short flick on a dense screen", {{200, 200}, {230, 200}}, 0, 400, "swipe"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    gestures.SetScreenDensity(each.density);
    Push(Kind::Down, 0, each.path.front());
    Frames();
    // Starts at 1, as point 0 was the press.
    for (size_t i = 1; i < each.path.size(); ++i) {
      Push(Kind::Move, 0, each.path[i]);
      Frames();
    }
    Frames(each.held_frames);
    // Lifts where the path ended, so the release itself adds no travel.
    Push(Kind::Up, 0, each.path.back());
    // The first frame reports the lift, the second drops the finger from the list, so the next
    // case starts with no finger down.
    Frames(2);
    Names expected{"down 0", "up 0"};
    if (each.told) expected.push_back(std::string(each.told) + " 0");
    // Comparing the whole list also rules out a tap and a swipe told for the same press.
    EXPECT_EQ(Heard(), expected);
  }
}

TEST_F(GesturesTest, ASetOfFingersHasCentresAMovementAndAPinch) {
  const FingerFilter all;
  // With nothing to measure the results are neutral: a ratio of 1 scales nothing and a centre of
  // zero is defined, so callers need not check for an empty list first.
  EXPECT_EQ(Gestures::PinchRatio(all.Fingers(gestures)), 1) << "no fingers";
  EXPECT_EQ(Gestures::ScreenCenter(all.Fingers(gestures)), Vec2(0, 0));

  Push(Kind::Down, 1, {200, 400});
  Frames();
  Push(Kind::Move, 1, {220, 400});
  Frames();
  EXPECT_EQ(Gestures::PinchRatio(all.Fingers(gestures)), 1) << "one finger does not pinch";

  Push(Kind::Down, 2, {300, 400});
  Frames();
  EXPECT_EQ(Gestures::PinchRatio(all.Fingers(gestures)), 1) << "the second finger just touched";
  // The centre uses the current points, (220 + 300) / 2 = 260, while the start centre below uses
  // the touch points, (200 + 300) / 2 = 250.
  EXPECT_EQ(Gestures::ScreenCenter(all.Fingers(gestures)), Vec2(260, 400));
  EXPECT_EQ(Gestures::StartScreenCenter(all.Fingers(gestures)), Vec2(250, 400));

  // Apart to twice the spread, then together to half of it, the centre moving along.
  Push(Kind::Move, 1, {180, 420});
  Push(Kind::Move, 2, {340, 420});
  Frames();
  FingerList fingers = all.Fingers(gestures);
  // The ratio compares this frame's spread with the last one's: from 220 and 300, 80 apart, to 180
  // and 340, 160 apart. The start spread of 100 plays no part.
  EXPECT_FLOAT_EQ(Gestures::PinchRatio(fingers), 2);
  EXPECT_EQ(Gestures::LastScreenCenter(fingers), Vec2(260, 400));
  EXPECT_EQ(Gestures::ScreenDelta(fingers), Vec2(0, 20));
  Push(Kind::Move, 1, {220, 420});
  Push(Kind::Move, 2, {300, 420});
  Frames();
  // Back from 160 apart to 80, and again relative to the last frame only.
  EXPECT_FLOAT_EQ(Gestures::PinchRatio(all.Fingers(gestures)), 0.5f);
  Frames();
  EXPECT_EQ(Gestures::PinchRatio(all.Fingers(gestures)), 1) << "held still";
}

TEST_F(GesturesTest, FingersThatBeganOnTheInterfaceAreLeftOutUnlessAsked) {
  // A local, so it is destroyed before the fixture's world that it was built on.
  CanvasSystem canvas{world};
  GameObject& root =
      world.Spawn("Canvas", nullptr, [](GameObject& made) { made.AddComponent<Canvas>(); });
  // A button-sized box in the lower left quarter of the screen.
  world.Spawn("Box", &root, [](GameObject& made) {
    made.AddComponent<RectTransform>().Place({0, 0}, {200, 200}, {200, 200});
    made.AddComponent<Image>();
  });
  Frames();
  const Vec2 on_box = canvas.CanvasToScreen({200, 200});
  // These are canvas units, not pixels: (800, 1500) would lie outside the 540 by 960 screen if it
  // were not converted.
  const Vec2 off_box = canvas.CanvasToScreen({800, 1500});

  Push(Kind::Down, 1, on_box);
  Push(Kind::Down, 2, off_box);
  Frames();
  // The finger off the box then wanders over it: where it began is what counts.
  Push(Kind::Move, 2, on_box);
  Frames();
  EXPECT_TRUE(Finger(1)->started_over_ui);
  EXPECT_FALSE(Finger(2)->started_over_ui);

  // Keeps the filter's order, so the checks below also cover the order of the fingers.
  const auto ids = [this](const FingerFilter& filter) {
    std::vector<int> found;
    for (const GestureFinger* finger : filter.Fingers(gestures)) found.push_back(finger->id);
    return found;
  };
  EXPECT_EQ(ids(FingerFilter{}), (std::vector<int>{2}));
  EXPECT_EQ(ids(FingerFilter{.ignore_started_over_ui = false}), (std::vector<int>{1, 2}));
  EXPECT_EQ(ids(FingerFilter{.ignore_started_over_ui = false, .required_finger_count = 2}),
            (std::vector<int>{1, 2}));
  // The count is checked after the interface fingers are left out: finger 1 goes, finger 2 alone
  // is fewer than two, and the result is empty rather than partial.
  EXPECT_TRUE(ids(FingerFilter{.required_finger_count = 2}).empty())
      << "one finger passes, two are required";
}

TEST(ScreenDepthTest, TurnsScreenPointsIntoWorldPointsOnPlanesOrAtADistance) {
  World world;
  world.GetInput().SetScreenSize(540, 960);
  Camera* camera = nullptr;
  world.Spawn("Camera", nullptr, [&camera](GameObject& made) {
    made.GetTransform().SetPosition({0, 10, -10});
    made.GetTransform().SetEulerAngles({45, 0, 0});  // looking down and forward
    camera = &made.AddComponent<Camera>();
  });
  // Half of 540 by 960, so the ray runs straight along the camera's view.
  const Vec2 middle{270, 480};
  struct Case {
    const char* name;
    ScreenDepth::Conversion conversion;
    float distance;
    Vec3 under_middle;
  };
  // The ray leaves (0, 10, -10) and goes down as fast as it goes forward. It reaches y = 0 after
  // dropping 10, at z = 0, and y = 5 after dropping 5, at z = -5. The fixed distance is measured
  // along the ray, hence the normalised direction.
  const Case cases[] = {
      {"the floor", ScreenDepth::Conversion::HeightIntercept, 0, {0, 0, 0}},
      {"a raised floor", ScreenDepth::Conversion::HeightIntercept, 5, {0, 5, -5}},
      {"the plane z = 0", ScreenDepth::Conversion::DepthIntercept, 0, {0, 0, 0}},
      {"two units ahead", ScreenDepth::Conversion::FixedDistance, 2,
       Vec3(0, 10, -10) + glm::normalize(Vec3(0, -1, 1)) * 2.0f},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const ScreenDepth depth{each.conversion, each.distance, {}};
    const std::optional<Vec3> point = depth.Convert(middle);
    ASSERT_TRUE(point.has_value()) << "the main camera is used when none is fixed";
    EXPECT_NEAR(glm::distance(*point, each.under_middle), 0, 1e-3f);
  }
  const ScreenDepth floor{ScreenDepth::Conversion::HeightIntercept, 0, *camera};
  const Vec3 moved = floor.ConvertDelta(middle, middle + Vec2(100, 0));
  EXPECT_GT(moved.x, 0) << "right on the screen is right on the floor";
  EXPECT_NEAR(moved.y, 0, 1e-4f);
  // The plane is at y = 20, above the camera at y = 10, and the ray goes down, so they never meet
  // in front of it.
  const ScreenDepth ceiling{ScreenDepth::Conversion::HeightIntercept, 20, *camera};
  EXPECT_FALSE(ceiling.Convert(middle).has_value()) << "a plane behind the ray";
  // With no point to measure from, the movement is zero, so a drag built on it stays put.
  EXPECT_EQ(ceiling.ConvertDelta(middle, middle + Vec2(100, 0)), Vec3(0));
}

}  // namespace
}  // namespace engine
