// Mouse and touch input, read by the game once a frame. The host (or a test driver) feeds
// pointer events; each frame takes the events that arrived since the last one. The mouse is also
// touch 0. Positions are screen pixels from the lower left corner.
#pragma once

#include "engine/math/types.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger_id = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  int finger_id;
  Vec2 position;
};

class Input {
 public:
  // --- fed by the host
  void Push(const PointerEvent& event) { queued_.push_back(event); }
  void SetScreenSize(int width, int height) { screen_ = {width, height}; }
  // Takes the queued events into this frame's state. One press and one release per finger
  // are applied each frame, so a tap spans two frames as it would on a phone.
  void BeginFrame();
  // When multi-touch is off, only the first finger counts: the one held when it was switched
  // off, else the next to touch; others are ignored from their press to their release.
  void SetMultiTouchEnabled(bool enabled) { multi_touch_ = enabled; }
  bool MultiTouchEnabled() const { return multi_touch_; }

  // While blocked, the game's reads below see no press and no touch, though the canvas still
  // gets the frame's events: a card drawn over everything (an ad) stays usable while the game
  // beneath it takes no input.
  void SetGameInputBlocked(bool blocked) { game_blocked_ = blocked; }
  bool GameInputBlocked() const { return game_blocked_; }

  // --- read by the game
  bool GetMouseButtonDown(int button) const {
    return !game_blocked_ && button == 0 && pressed_this_frame_;
  }
  bool GetMouseButton(int button) const { return !game_blocked_ && button == 0 && held_; }
  bool GetMouseButtonUp(int button) const {
    return !game_blocked_ && button == 0 && released_this_frame_;
  }
  Vec2 MousePosition() const { return mouse_; }
  int TouchCount() const { return static_cast<int>(Touches().size()); }
  const Touch& GetTouch(int index) const { return Touches().at(static_cast<size_t>(index)); }
  const std::vector<Touch>& Touches() const { return game_blocked_ ? kNoTouches : touches_; }
  Vec2 ScreenSize() const { return Vec2(screen_); }
  // The events taken this frame, in order: what the canvas's pointer dispatch reads.
  const std::vector<PointerEvent>& FrameEvents() const { return frame_events_; }

 private:
  Touch* FindTouch(int finger_id);
  bool Admits(const PointerEvent& event) const;
  void Apply(const PointerEvent& event);

  std::vector<PointerEvent> queued_;
  std::vector<PointerEvent> frame_events_;
  std::vector<Touch> touches_;
  glm::ivec2 screen_{540, 960};
  Vec2 mouse_{0, 0};
  bool held_ = false;
  bool pressed_this_frame_ = false;
  bool released_this_frame_ = false;
  bool multi_touch_ = true;
  bool game_blocked_ = false;
  static inline const std::vector<Touch> kNoTouches;
};

}  // namespace engine
