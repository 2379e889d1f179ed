#include "engine/input/input.h"

#include <algorithm>

namespace engine {

Touch* Input::FindTouch(int finger_id) {
  for (auto& touch : touches_) {
    if (touch.finger_id == finger_id) return &touch;
  }
  return nullptr;
}

void Input::BeginFrame() {
  pressed_this_frame_ = false;
  released_this_frame_ = false;
  frame_events_.clear();
  // Fingers that ended last frame are gone; the rest stand still until they move.
  std::erase_if(touches_, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  });
  for (auto& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {0, 0};
  }
  // Take events up to the second change of press state of any finger: that one waits.
  size_t taken = 0;
  std::vector<int> changed;
  for (; taken < queued_.size(); ++taken) {
    const PointerEvent& event = queued_[taken];
    if (!Admits(event)) continue;
    if (event.kind != PointerEvent::Kind::Move) {
      if (std::find(changed.begin(), changed.end(), event.finger_id) != changed.end()) break;
      changed.push_back(event.finger_id);
    }
    Apply(event);
  }
  queued_.erase(queued_.begin(), queued_.begin() + static_cast<long>(taken));
}

bool Input::Admits(const PointerEvent& event) const {
  if (multi_touch_) return true;
  // One finger counts: the one held (also one that touched while multi-touch was on), else
  // the next to touch. The mouse moving with nothing held still moves the pointer.
  const auto held = std::find_if(touches_.begin(), touches_.end(), [](const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
  });
  if (held != touches_.end()) return event.finger_id == held->finger_id;
  return event.kind == PointerEvent::Kind::Down || event.finger_id == 0;
}

void Input::Apply(const PointerEvent& event) {
  frame_events_.push_back(event);
  Touch* touch = FindTouch(event.finger_id);
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      if (!touch) {
        touches_.push_back({event.finger_id, event.position, {0, 0}, TouchPhase::Began});
      }
      break;
    case PointerEvent::Kind::Move:
      if (touch) {
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      }
      break;
    case PointerEvent::Kind::Up:
      if (touch) {
        touch->position = event.position;
        touch->phase = TouchPhase::Ended;
      }
      break;
  }
  if (event.finger_id != 0) return;
  mouse_ = event.position;
  if (event.kind == PointerEvent::Kind::Down) {
    held_ = true;
    pressed_this_frame_ = true;
  } else if (event.kind == PointerEvent::Kind::Up) {
    held_ = false;
    released_this_frame_ = true;
  }
}

}  // namespace engine
