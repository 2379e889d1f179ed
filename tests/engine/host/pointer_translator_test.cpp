/*
 * Feeds window points through the translator and compares the pointer event, or the lack of one,
 * with what the game should see. The fixture sets the viewport before each test, since positions
 * come out relative to its lower left corner. The tests press, move and release sources in
 * sequence, because the answer depends on which ones are already held.
 */
#include "engine/host/pointer_translator.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

// A landscape window of 1280x960 pixels: the game is the middle 720, bars of 280 each side.
class PointerTranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override { pointers.SetViewport(GameViewportFor(kDrawable), kDrawable); }

  static constexpr glm::ivec2 kDrawable{1280, 960};
  PointerTranslator pointers;
};

void ExpectEvent(const std::optional<PointerEvent>& event, Kind kind, int finger,
                 const Vec2& position) {
  // A fatal check: it leaves the helper here, because reading an empty optional below would be
  // undefined.
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->kind, kind);
  EXPECT_EQ(event->finger_id, finger);
  EXPECT_EQ(event->position, position);
}

TEST_F(PointerTranslatorTest, TheMouseIsFingerZeroAndIsClampedOnceItLeavesTheGame) {
  const PointerSource mouse = PointerSource::Mouse();
  // Window y runs down and game y runs up, so this is 380 - 280 = 100 and 960 - 860 = 100. The
  // move gives -180 and -40, both clamped to 0; the release gives x = 920, clamped to 720.
  ExpectEvent(pointers.Press(mouse, {380, 860}), Kind::Down, 0, {100, 100});
  ExpectEvent(pointers.Move(mouse, {100, 1000}), Kind::Move, 0, {0, 0});
  ExpectEvent(pointers.Release(mouse, {1200, 0}), Kind::Up, 0, {720, 960});
  // Released: moving the mouse no longer says anything.
  EXPECT_FALSE(pointers.Move(mouse, {400, 400}).has_value());
}

TEST_F(PointerTranslatorTest, APressOnTheBarsIsIgnoredUntilItsRelease) {
  const PointerSource mouse = PointerSource::Mouse();
  EXPECT_FALSE(pointers.Press(mouse, {100, 480}).has_value());
  // Being inside the game now does not help: the press at x = 100, left of 280, never counted.
  EXPECT_FALSE(pointers.Move(mouse, {640, 480}).has_value());
  EXPECT_FALSE(pointers.Release(mouse, {640, 480}).has_value());
  ExpectEvent(pointers.Press(mouse, {640, 480}), Kind::Down, 0, {360, 480});
}

TEST_F(PointerTranslatorTest, TouchesTakeTheLowestFreeNumbersFromOne) {
  const PointerSource first = PointerSource::Touch(7001);
  const PointerSource second = PointerSource::Touch(7002);
  const PointerSource third = PointerSource::Touch(7003);
  ExpectEvent(pointers.Press(PointerSource::Mouse(), {400, 400}), Kind::Down, 0, {120, 560});
  ExpectEvent(pointers.Press(first, {400, 400}), Kind::Down, 1, {120, 560});
  ExpectEvent(pointers.Press(second, {500, 400}), Kind::Down, 2, {220, 560});
  ExpectEvent(pointers.Release(first, {400, 400}), Kind::Up, 1, {120, 560});
  // Number 1 is free again; number 2 is still held.
  ExpectEvent(pointers.Press(third, {600, 400}), Kind::Down, 1, {320, 560});
  ExpectEvent(pointers.Move(second, {520, 400}), Kind::Move, 2, {240, 560});
  // A second press of a finger already down says nothing.
  EXPECT_FALSE(pointers.Press(second, {520, 400}).has_value());
}

}  // namespace
}  // namespace engine
