/*
 * Keeps one gesture layer for the current world and advances it from the frame's input phase. Step
 * first brings the whole finger list up to date from the input's touches, then raises the events,
 * so listeners see the new state of all fingers. The averaging functions work on lists of pointers
 * into that finger list, usually made by a FingerFilter.
 */
#include "engine/input/gestures.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The world's gesture layer. The frame's hook holds only a weak token, so once the world goes
// (and the layer with it) a hook still listed does nothing.
struct Slot {
  World* world = nullptr;
  std::unique_ptr<Gestures> gestures;
  // The slot holds the owning pointer; replacing or clearing it expires the weak token in the
  // frame's hook.
  std::shared_ptr<bool> alive;
};

Slot& WorldSlot() {
  static Slot slot;
  // A static initialiser runs once, so the tear-down callback is registered once however often the
  // slot is asked for.
  static const bool reset_registered = [] {
    World::OnTearDown([] { slot = Slot{}; });
    return true;
  }();
  (void)reset_registered;
  return slot;
}

template <class Point>
Vec2 Average(const FingerList& fingers, Point point) {
  if (fingers.empty()) return {0, 0};
  Vec2 sum{0, 0};
  for (const GestureFinger* finger : fingers) sum += point(*finger);
  return sum / static_cast<float>(fingers.size());
}

// The mean distance of the points from their centre.
template <class Point>
float Spread(const FingerList& fingers, Point point) {
  // The list must not be empty, as the sum is divided by its size. Points at x 0 and 100 have
  // centre 50 and spread 50.
  const Vec2 center = Average(fingers, point);
  float sum = 0;
  for (const GestureFinger* finger : fingers) sum += glm::length(point(*finger) - center);
  return sum / static_cast<float>(fingers.size());
}

}  // namespace

// The pointers lead into the layer's own list, which the next Step changes, so ask again each
// frame instead of keeping them.
FingerList FingerFilter::Fingers(const Gestures& gestures, bool include_up) const {
  FingerList passing;
  for (const GestureFinger& finger : gestures.Fingers()) {
    if (finger.up && !include_up) continue;
    if (finger.started_over_ui && ignore_started_over_ui) continue;
    passing.push_back(&finger);
  }
  // The match is exact: with 2 required, three passing fingers give an empty list.
  if (required_finger_count > 0 && static_cast<int>(passing.size()) != required_finger_count) {
    passing.clear();
  }
  return passing;
}

// The input is held by reference and must outlive the layer.
Gestures::Gestures(Input& input) : input_(input) {}

Gestures& Gestures::Of(World& world) {
  Slot& slot = WorldSlot();
  if (slot.gestures && slot.world == &world) return *slot.gestures;
  // There is a single slot, so asking for another world destroys the previous layer and ends
  // references to it.
  slot.world = &world;
  slot.gestures = std::make_unique<Gestures>(world.GetInput());
  slot.alive = std::make_shared<bool>(true);
  Gestures* made = slot.gestures.get();
  made->guard_ = [&world](const char* what, const std::function<void()>& call) {
    world.Guard(what, call);
  };
  const std::weak_ptr<bool> alive = slot.alive;
  world.OnPhase(FramePhase::Input, [made, alive](float seconds) {
    if (!alive.expired()) made->Step(seconds);
  });
  return *made;
}

float Gestures::ScalingFactor() const { return density_ > 0 ? kReferenceDpi / density_ : 1.0f; }

// The result points into fingers_ and is invalidated when a finger is added or erased.
GestureFinger* Gestures::Find(int id) {
  const auto found = std::find_if(fingers_.begin(), fingers_.end(),
                                  [id](const GestureFinger& finger) { return finger.id == id; });
  return found == fingers_.end() ? nullptr : &*found;
}

void Gestures::Step(float seconds) {
  // Must precede the lookup below: a number can be used again after a lift, and the new touch
  // would otherwise continue the old finger.
  std::erase_if(fingers_, [](const GestureFinger& finger) { return finger.up; });
  const std::vector<Touch>& touches = input_.Touches();
  // A finger the input no longer lists (its game input blocked by a card on top) is dropped
  // without an up: it did not lift, it was taken away.
  std::erase_if(fingers_, [&touches](const GestureFinger& finger) {
    return std::none_of(touches.begin(), touches.end(),
                        [&finger](const Touch& touch) { return touch.finger_id == finger.id; });
  });
  for (GestureFinger& finger : fingers_) {
    // Saved before the loop below overwrites the position. Ageing here, ahead of new fingers, lets
    // those start at age 0.
    finger.last_screen_position = finger.screen_position;
    finger.age += seconds;
  }

  std::vector<int> touched;
  std::vector<int> lifted;
  for (const Touch& touch : touches) {
    GestureFinger* finger = Find(touch.finger_id);
    if (!finger) {
      // It went down this frame and may have moved since; a finger already down when the layer
      // was made starts where it is.
      GestureFinger made;
      made.id = touch.finger_id;
      // Down at x 100 and moved to 130 within the frame, the delta is 30 and the start is 100.
      made.start_screen_position = touch.position - touch.delta;
      made.last_screen_position = made.start_screen_position;
      // Asked once, with the starting point; the answer stays with the finger wherever it goes. An
      // empty std::function would throw if called, hence the check.
      made.started_over_ui = over_ui_ && over_ui_(made.start_screen_position);
      fingers_.push_back(made);
      finger = &fingers_.back();
      touched.push_back(touch.finger_id);
    }
    finger->screen_position = touch.position;
    // Keeps the maximum, so a finger that wanders 60 pixels out and returns to 5 still counts as
    // having travelled 60 and is no tap.
    finger->farthest_travel =
        std::max(finger->farthest_travel, glm::length(finger->SwipeScreenDelta()));
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      finger->up = true;
      lifted.push_back(touch.finger_id);
    }
  }

  // Ids are kept rather than pointers because adding a finger can move the list's storage. Downs
  // go out before lifts.
  for (const int id : touched) Raise(OnFingerDown, id, "finger down listener");
  for (const int id : lifted) {
    Raise(OnFingerUp, id, "finger up listener");
    const GestureFinger* finger = Find(id);
    if (finger && IsTap(*finger)) Raise(OnFingerTap, id, "finger tap listener");
    if (finger && IsSwipe(*finger)) Raise(OnFingerSwipe, id, "finger swipe listener");
  }
}

// At scale 1 with the default distances, a lift 30 pixels from its start is neither a tap nor a
// swipe.
bool Gestures::IsTap(const GestureFinger& finger) const {
  return finger.age <= tap_seconds && finger.farthest_travel <= tap_distance * ScalingFactor();
}

bool Gestures::IsSwipe(const GestureFinger& finger) const {
  return finger.age <= swipe_seconds &&
         glm::length(finger.SwipeScreenDelta()) >= swipe_distance * ScalingFactor();
}

void Gestures::Raise(const Event<const GestureFinger&>& event, int finger_id, const char* what) {
  // Listeners are handed a copy, which stays sound whatever they do meanwhile.
  const GestureFinger* finger = Find(finger_id);
  if (!finger) return;
  const GestureFinger copy = *finger;
  // Captures locals by reference, so the guard has to run it before returning. A listener that
  // throws ends this raise, and those after it are skipped.
  const auto call = [&event, &copy] { event.Raise(copy); };
  if (guard_) {
    guard_(what, call);
  } else {
    // A layer built directly has no guard, so a listener's exception leaves Step.
    call();
  }
}

Vec2 Gestures::ScreenCenter(const FingerList& fingers) {
  return Average(fingers, [](const GestureFinger& finger) { return finger.screen_position; });
}

Vec2 Gestures::LastScreenCenter(const FingerList& fingers) {
  return Average(fingers, [](const GestureFinger& finger) { return finger.last_screen_position; });
}

Vec2 Gestures::StartScreenCenter(const FingerList& fingers) {
  return Average(fingers, [](const GestureFinger& finger) { return finger.start_screen_position; });
}

// Both centres use the same fingers, so one joining does not make the centre jump. If one of two
// fingers moves 10 pixels, the result is 5.
Vec2 Gestures::ScreenDelta(const FingerList& fingers) {
  return ScreenCenter(fingers) - LastScreenCenter(fingers);
}

float Gestures::PinchRatio(const FingerList& fingers) {
  if (fingers.size() < 2) return 1;
  const float now =
      Spread(fingers, [](const GestureFinger& finger) { return finger.screen_position; });
  const float before =
      Spread(fingers, [](const GestureFinger& finger) { return finger.last_screen_position; });
  // Fingers on one spot have no spread; this avoids a division by zero and a ratio of 0.
  if (now <= 0 || before <= 0) return 1;
  return now / before;
}

float Gestures::DampenFactor(float dampening, float seconds) {
  if (dampening < 0) return 1;
  // Dampening 10 over 0.1 seconds gives about 0.63. Two steps of 0.05 leave the same remainder,
  // since their exponentials multiply. Zero dampening moves nothing.
  return 1 - std::exp(-dampening * seconds);
}

}  // namespace engine
