// The gesture layer: follows each finger of the world's input from the frame it touches to the
// frame it lifts, tells taps from swipes, and answers what a gesture asks of a set of fingers:
// their centres, their movement and how far they pinched. It reads the fingers that Input makes
// of the window's touches and of the mouse (the mouse is finger 0), once a frame, in the input
// stage, and raises its events there. A finger lifted this frame is still listed, marked up,
// until the next frame begins.
//
// Whether a finger began over the canvas is decided as it touches, by the test the canvas
// installs (a graphic there catches the pointer); filters usually leave such fingers out, so a
// press on a button does not also drag the camera behind it.
#pragma once

#include "engine/input/event.h"
#include "engine/math/types.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class World;
class Input;

struct GestureFinger {
  int id = 0;  // Input's finger number: 0 the mouse, touches from 1
  Vec2 start_screen_position{0, 0};
  Vec2 last_screen_position{0, 0};  // where it was the frame before
  Vec2 screen_position{0, 0};
  float age = 0;              // unscaled seconds since it touched
  float farthest_travel = 0;  // the largest distance from its start so far, pixels
  bool up = false;            // lifted this frame
  bool started_over_ui = false;

  Vec2 ScreenDelta() const { return screen_position - last_screen_position; }
  Vec2 SwipeScreenDelta() const { return screen_position - start_screen_position; }
};

using FingerList = std::vector<const GestureFinger*>;

class Gestures;

// Which fingers a gesture listens to.
struct FingerFilter {
  bool ignore_started_over_ui = true;
  // When above zero, the set is empty unless exactly this many fingers pass.
  int required_finger_count = 0;

  // The fingers that pass, in the order they touched; those lifted this frame only when asked.
  FingerList Fingers(const Gestures& gestures, bool include_up = false) const;
};

class Gestures {
 public:
  // The screen density that thresholds are written for, in dots per inch.
  static constexpr float kReferenceDpi = 200;

  // A tap: lifted within this many seconds, never having strayed this far from its start.
  float tap_seconds = 0.25f;
  float tap_distance = 10;  // scaled pixels
  // A swipe: lifted within this many seconds, this far from its start.
  float swipe_seconds = 1.0f;
  float swipe_distance = 50;  // scaled pixels

  // Follows `input` from now on; `Of` is the usual way to one.
  explicit Gestures(Input& input);

  // The world's gesture layer, made on first use and hooked into its frame; it goes with the
  // world.
  static Gestures& Of(World& world);

  // Whether a screen point lies over the interface; none: nothing is.
  void SetUiTest(std::function<bool(const Vec2& screen)> over_ui) { over_ui_ = std::move(over_ui); }
  // The screen's density in dots per inch; 0 when it is not known.
  void SetScreenDensity(float dots_per_inch) { density_ = dots_per_inch; }
  // The reference density over the screen's, 1 when the screen reports none: thresholds in
  // scaled pixels are multiplied by it.
  float ScalingFactor() const;

  // Every finger down, and those lifted this frame, in the order they touched.
  const std::vector<GestureFinger>& Fingers() const { return fingers_; }

  Event<const GestureFinger&> OnFingerDown;
  Event<const GestureFinger&> OnFingerUp;
  Event<const GestureFinger&> OnFingerTap;
  Event<const GestureFinger&> OnFingerSwipe;

  // Takes this frame's fingers from the input and raises the events; `seconds` is the
  // frame's unscaled step. The world's frame calls it.
  void Step(float seconds);

  // --- what gestures ask of a set of fingers; an empty set answers zero
  static Vec2 ScreenCenter(const FingerList& fingers);
  static Vec2 LastScreenCenter(const FingerList& fingers);
  static Vec2 StartScreenCenter(const FingerList& fingers);
  // How far the set's centre moved this frame.
  static Vec2 ScreenDelta(const FingerList& fingers);
  // The fingers' spread now over their spread the frame before: above 1 as they part, below 1
  // as they close, 1 with fewer than two fingers or no spread to compare.
  static float PinchRatio(const FingerList& fingers);
  // The part of a remaining movement to apply this frame, for smoothing that does not depend
  // on the frame rate: 1 - e^(-dampening * seconds), and all of it for a negative dampening.
  static float DampenFactor(float dampening, float seconds);

 private:
  GestureFinger* Find(int id);
  void Raise(const Event<const GestureFinger&>& event, int finger_id, const char* what);
  bool IsTap(const GestureFinger& finger) const;
  bool IsSwipe(const GestureFinger& finger) const;

  Input& input_;
  std::function<bool(const Vec2&)> over_ui_;
  // Runs a listener so that what it throws is logged and the frame goes on.
  std::function<void(const char*, const std::function<void()>&)> guard_;
  float density_ = 0;
  std::vector<GestureFinger> fingers_;
};

}  // namespace engine
