// The touch input handler in a small scene: a canvas with one button-sized box, the handler on
// an object, and the mouse as the finger, a frame at a time.
#include "foundation/core/input_handler.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillary::Utils {
namespace {

using engine::Vec2;
using Kind = engine::PointerEvent::Kind;
using Lines = std::vector<std::string>;

std::string Text(const Vec2& point) {
  return std::to_string(static_cast<int>(point.x)) + "," +
         std::to_string(static_cast<int>(point.y));
}

// Clears the handler's flags from its own update, which runs before the handler's.
class Resetter : public engine::Behaviour<Resetter> {
 public:
  engine::Handle<InputHandler> handler;
  bool armed = false;
  void Update() override {
    if (armed) handler->ResetAll();
  }
};

class InputHandlerTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  InputHandlerTest() {
    world.GetInput().SetScreenSize(540, 960);
    engine::GameObject& root = world.Spawn(
        "Canvas", nullptr, [](engine::GameObject& made) { made.AddComponent<engine::Canvas>(); });
    // The box covers the screen's lower left corner up to (100, 100) pixels.
    world.Spawn("Box", &root, [](engine::GameObject& made) {
      made.AddComponent<engine::RectTransform>().Place({0, 0}, {100, 100}, {200, 200});
      made.AddComponent<engine::Image>();
    });
    world.Spawn("Input", nullptr, [this](engine::GameObject& made) {
      resetter = &made.AddComponent<Resetter>();
      handler = &made.AddComponent<InputHandler>();
      resetter->handler = *handler;
    });
    Listen();
  }

  void Listen() {
    subscriptions.clear();
    subscriptions.push_back(
        handler->OnFingerDownEvent.Add([this](Vec2 at) { heard.push_back("down " + Text(at)); }));
    subscriptions.push_back(
        handler->OnFingerUpEvent.Add([this](Vec2 at) { heard.push_back("up " + Text(at)); }));
    subscriptions.push_back(
        handler->OnTapEvent.Add([this](Vec2 at) { heard.push_back("tap " + Text(at)); }));
    subscriptions.push_back(handler->OnSwipeEvent.Add([this](Vec2 from, Vec2 at, Vec2 delta) {
      heard.push_back("swipe " + Text(from) + " " + Text(at) + " " + Text(delta));
    }));
    subscriptions.push_back(handler->OnDragEvent.Add([this](Vec2 last, Vec2 at, Vec2 delta) {
      heard.push_back("drag " + Text(last) + " " + Text(at) + " " + Text(delta));
    }));
  }

  // Pushes the events, runs a frame and answers what the handler raised in it.
  Lines Frame(const std::vector<engine::PointerEvent>& events = {}) {
    for (const auto& event : events) world.GetInput().Push(event);
    world.Tick(kFrame);
    return std::exchange(heard, {});
  }
  static engine::PointerEvent At(Kind kind, const Vec2& point) { return {kind, 0, point}; }

  engine::World world;
  engine::CanvasSystem canvas_system{world};
  InputHandler* handler = nullptr;
  Resetter* resetter = nullptr;
  std::vector<engine::Subscription> subscriptions;
  Lines heard;
};

TEST_F(InputHandlerTest, RaisesEachCallbackOnceAFrameInItsOrder) {
  EXPECT_FALSE(world.GetInput().MultiTouchEnabled()) << "switched off for the whole app";

  EXPECT_EQ(Frame({At(Kind::Down, {300, 300}), At(Kind::Move, {304, 300})}),
            (Lines{"down 304,300", "drag 300,300 304,300 4,0"}));
  EXPECT_TRUE(Frame().empty()) << "held still: no drag";
  EXPECT_EQ(Frame({At(Kind::Move, {306, 300})}), (Lines{"drag 304,300 306,300 2,0"}));
  EXPECT_EQ(Frame({At(Kind::Move, {307, 300}), At(Kind::Up, {307, 300})}),
            (Lines{"up 307,300", "tap 307,300"}))
      << "a lift ends the drag, even as the finger moves in the same frame";
  EXPECT_TRUE(Frame().empty());

  // A quick flick: the swipe with where it began and how far it went.
  Frame({At(Kind::Down, {300, 500})});
  Frame({At(Kind::Move, {360, 500})});
  EXPECT_EQ(Frame({At(Kind::Move, {400, 500}), At(Kind::Up, {400, 500})}),
            (Lines{"up 400,500", "swipe 300,500 400,500 100,0"}));
}

TEST_F(InputHandlerTest, AFingerThatBeganOnTheInterfaceRaisesNothing) {
  Frame({At(Kind::Down, {50, 50})});
  EXPECT_TRUE(Frame({At(Kind::Move, {300, 300})}).empty()) << "dragged off the box";
  EXPECT_TRUE(Frame({At(Kind::Up, {300, 300})}).empty());
}

TEST_F(InputHandlerTest, ResettingKeepsADragAndASwitchedOffHandlerNotesNothing) {
  resetter->armed = true;
  EXPECT_EQ(Frame({At(Kind::Down, {300, 300}), At(Kind::Move, {310, 300})}),
            (Lines{"drag 300,300 310,300 10,0"}))
      << "the down was cleared before the handler's update, the drag was not";
  resetter->armed = false;
  Frame({At(Kind::Up, {310, 300})});
  Frame();

  // A finger that touched while the handler was off is no drag of its own once it is on.
  handler->SetEnabled(false);
  Frame({At(Kind::Down, {300, 300})});
  handler->SetEnabled(true);
  EXPECT_TRUE(Frame({At(Kind::Move, {320, 300})}).empty());
  EXPECT_EQ(Frame({At(Kind::Up, {320, 300})}), (Lines{"up 320,300"}));
  EXPECT_EQ(Frame({At(Kind::Down, {200, 300})}), (Lines{"down 200,300"}));
}

}  // namespace
}  // namespace Quillary::Utils
