/*
 * Collects gesture events into flags as they arrive and turns them into callbacks at the next
 * update, so several events of one kind in between give one callback. The update then clears the
 * flags, except the drag, which lasts from finger down to finger up.
 */
#include "foundation/core/input_handler.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Quillary::Utils {

namespace {
// A frame's movement below this squared length counts as none.
constexpr float kStill = 1e-10f;
}  // namespace

void InputHandler::Awake() {
  GetWorld().GetInput().SetMultiTouchEnabled(false);
  isFingerDown = isFingerUp = isTap = isDrag = isSwipe = false;
}

void InputHandler::OnEnable() {
  engine::Gestures& gestures = engine::Gestures::Of(GetWorld());
  subscriptions_.push_back(gestures.OnFingerDown.Add([this](const engine::GestureFinger&) {
    isFingerDown = true;
    isDrag = true;
  }));
  subscriptions_.push_back(gestures.OnFingerUp.Add([this](const engine::GestureFinger&) {
    isFingerUp = true;
    isDrag = false;
  }));
  subscriptions_.push_back(
      gestures.OnFingerTap.Add([this](const engine::GestureFinger&) { isTap = true; }));
  subscriptions_.push_back(
      gestures.OnFingerSwipe.Add([this](const engine::GestureFinger&) { isSwipe = true; }));
}

void InputHandler::OnDisable() { subscriptions_.clear(); }

void InputHandler::Update() {
  engine::Gestures& gestures = engine::Gestures::Of(GetWorld());
  // Lifted fingers are included so that an up, tap or swipe still has a finger to take its
  // position from.
  const engine::FingerList fingers = Use.Fingers(gestures, /*include_up=*/true);
  if (!fingers.empty()) {
    const engine::GestureFinger& finger = *fingers.front();
    if (isFingerDown) OnFingerDownEvent(finger.screen_position);
    if (isFingerUp) OnFingerUpEvent(finger.screen_position);
    if (isTap) OnTapEvent(finger.screen_position);
    if (isSwipe) {
      OnSwipeEvent(finger.start_screen_position, finger.screen_position, finger.SwipeScreenDelta());
    }
    // The movement comes from all the fingers let through, the positions from the first alone.
    const engine::Vec2 delta = engine::Gestures::ScreenDelta(fingers);
    if (isDrag && glm::dot(delta, delta) >= kStill) {
      OnDragEvent(finger.last_screen_position, finger.screen_position, delta);
    }
  }
  // Runs even when no finger passed the filter, so such events are dropped, not raised on a later
  // frame.
  ResetAll();
}

void InputHandler::ResetAll() { isFingerDown = isFingerUp = isTap = isSwipe = false; }

}  // namespace Quillary::Utils
