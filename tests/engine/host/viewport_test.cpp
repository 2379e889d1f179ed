#include "engine/host/viewport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GameViewportTest, PillarboxesOnlyWindowsWiderThanThreeByFour) {
  struct Case {
    glm::ivec2 drawable;
    PixelRect expected;
  };
  const Case cases[] = {
      {{540, 960}, {0, 0, 540, 960}},       // the game's own shape: all of it
      {{720, 960}, {0, 0, 720, 960}},       // exactly 3:4: still no bars
      {{1280, 960}, {280, 0, 720, 960}},    // landscape: centred 3:4
      {{1920, 1080}, {555, 0, 810, 1080}},  // a wide desktop
      {{301, 400}, {0, 0, 300, 400}},       // one pixel too wide: the odd pixel goes to the bars
      {{400, 1200}, {0, 0, 400, 1200}},     // taller than the game: the canvas spreads
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameViewportFor(c.drawable), c.expected) << c.drawable.x << "x" << c.drawable.y;
  }
}

TEST(GameViewportTest, WindowPointsBecomePixelsFromTheViewportsLowerLeft) {
  const glm::ivec2 drawable{1280, 960};
  const PixelRect viewport = GameViewportFor(drawable);
  // The upper left of the window is on the left bar, at the top.
  EXPECT_EQ(ToViewportPoint(viewport, drawable, {0, 0}), Vec2(-280, 960));
  EXPECT_EQ(ToViewportPoint(viewport, drawable, {280, 960}), Vec2(0, 0));
  EXPECT_EQ(ToViewportPoint(viewport, drawable, {640, 480}), Vec2(360, 480));
  EXPECT_EQ(ClampIntoViewport(viewport, {-280, 1000}), Vec2(0, 960));
  EXPECT_EQ(ClampIntoViewport(viewport, {800, -5}), Vec2(720, 0));
}

TEST(FitWindowSizeTest, ShrinksToTheDesktopKeepingTheShape) {
  struct Case {
    glm::ivec2 usable;
    glm::ivec2 expected;
  };
  const Case cases[] = {
      {{1920, 1040}, {540, 960}},  // room enough: as wished
      {{1366, 728}, {410, 728}},   // a short laptop screen
      {{400, 2000}, {400, 711}},   // a narrow one
      {{0, 0}, {540, 960}},        // unknown: as wished
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitWindowSize({540, 960}, c.usable), c.expected) << c.usable.x << "x" << c.usable.y;
  }
}

}  // namespace
}  // namespace engine
