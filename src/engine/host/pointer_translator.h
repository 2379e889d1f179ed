// Turns the window system's presses, moves and releases of the mouse and of touch fingers
// into the game's pointer events: the mouse is finger 0, touches take the lowest free numbers
// from 1, and positions become pixels from the lower left of the game viewport. A press on the
// pillarbox bars is ignored with everything that follows it; a finger that strays outside the
// viewport is clamped to its edge.
#pragma once

#include "engine/host/viewport.h"
#include "engine/input/input.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine {

// Who pressed: the mouse, or one finger of a touch device.
struct PointerSource {
  bool is_mouse = true;
  long long touch_finger = 0;

  static PointerSource Mouse() { return {true, 0}; }
  static PointerSource Touch(long long finger) { return {false, finger}; }
  friend bool operator==(const PointerSource&, const PointerSource&) = default;
};

class PointerTranslator {
 public:
  void SetViewport(const PixelRect& viewport, const glm::ivec2& drawable);

  // Points are drawable pixels from the upper left, as window systems report them.
  std::optional<PointerEvent> Press(const PointerSource& source, const Vec2& point);
  std::optional<PointerEvent> Move(const PointerSource& source, const Vec2& point);
  std::optional<PointerEvent> Release(const PointerSource& source, const Vec2& point);

 private:
  const int* FingerOf(const PointerSource& source) const;

  PixelRect viewport_;
  glm::ivec2 drawable_{0, 0};
  std::vector<std::pair<PointerSource, int>> held_;  // pressed inside, with their numbers
};

}  // namespace engine
