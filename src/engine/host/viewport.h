// Where the game is drawn inside the window. The game is portrait: a window wider than 3:4 shows
// the centred 3:4 part and bars on both sides; a narrower one is used whole and the canvas
// spreads. Pure functions, so the host and its tests agree on the arithmetic.
#pragma once

#include "engine/math/types.h"

namespace engine {

// A rectangle of pixels, x and y from the lower left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Contains(const Vec2& point) const {
    return point.x >= static_cast<float>(x) && point.y >= static_cast<float>(y) &&
           point.x <= static_cast<float>(x + width) && point.y <= static_cast<float>(y + height);
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The widest shape the game takes before bars appear: width over height.
inline constexpr float kWidestAspect = 3.0f / 4.0f;

// The game's part of a drawable surface of this many pixels.
PixelRect GameViewportFor(const glm::ivec2& drawable);

// A point in drawable pixels from the upper left (as window systems report them) to pixels
// from the lower left of the game viewport. The result may lie outside the viewport.
Vec2 ToViewportPoint(const PixelRect& viewport, const glm::ivec2& drawable,
                     const Vec2& from_upper_left);

// Clamps a point (pixels from the viewport's lower left) into the viewport.
Vec2 ClampIntoViewport(const PixelRect& viewport, const Vec2& point);

// The window size to open: the wished size, shrunk uniformly to fit the usable desktop area
// so that its shape is kept.
glm::ivec2 FitWindowSize(const glm::ivec2& wished, const glm::ivec2& usable);

}  // namespace engine
