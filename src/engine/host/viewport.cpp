/*
 * Works out the centred game rectangle, converts window points into it and picks a window size,
 * keeping no state between calls.
 */
#include "engine/host/viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect GameViewportFor(const glm::ivec2& drawable) {
  const int widest = static_cast<int>(std::lround(static_cast<float>(drawable.y) * kWidestAspect));
  if (drawable.x <= widest) return {0, 0, drawable.x, drawable.y};
  // At 1920x1080 widest is 810, so each bar takes 555 pixels; an odd remainder makes the right bar
  // one pixel wider.
  return {(drawable.x - widest) / 2, 0, widest, drawable.y};
}

Vec2 ToViewportPoint(const PixelRect& viewport, const glm::ivec2& drawable,
                     const Vec2& from_upper_left) {
  // The flip uses the whole surface's height: in that 1920x1080 case (600, 80) becomes (45, 1000).
  const float from_bottom = static_cast<float>(drawable.y) - from_upper_left.y;
  return {from_upper_left.x - static_cast<float>(viewport.x),
          from_bottom - static_cast<float>(viewport.y)};
}

Vec2 ClampIntoViewport(const PixelRect& viewport, const Vec2& point) {
  return {std::clamp(point.x, 0.0f, static_cast<float>(viewport.width)),
          std::clamp(point.y, 0.0f, static_cast<float>(viewport.height))};
}

glm::ivec2 FitWindowSize(const glm::ivec2& wished, const glm::ivec2& usable) {
  if (usable.x <= 0 || usable.y <= 0) return wished;
  // The 1.0f stops a roomy desktop from enlarging the window. Wishing 540x960 with 1920x720 usable
  // gives 0.75, so 720 high and 405 wide. Both wished sides must be above zero.
  const float scale = std::min({1.0f, static_cast<float>(usable.x) / static_cast<float>(wished.x),
                                static_cast<float>(usable.y) / static_cast<float>(wished.y)});
  // Height first, then the width from the wished shape, so rounding never changes the shape.
  const int height =
      std::max(1, static_cast<int>(std::floor(static_cast<float>(wished.y) * scale)));
  const int width = std::max(
      1, static_cast<int>(std::lround(static_cast<float>(height) * static_cast<float>(wished.x) /
                                      static_cast<float>(wished.y))));
  return {width, height};
}

}  // namespace engine
