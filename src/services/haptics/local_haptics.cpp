/*
 * Plays taps and plain vibrations on a host haptic device. Taps pass an on/off switch and a table
 * of strengths; vibrations skip both, so switching haptics off does not silence the vibrator.
 */
#include "services/haptics/local_haptics.h"

#include "engine/host/haptic_device.h"

#include <algorithm>
#include <climits>

namespace services {
namespace {

struct Rumble {
  float strength;
  int milliseconds;
};

// Taps as a phone's impact feedback feels: short, and stronger for heavier impacts.
Rumble RumbleOf(HapticImpact impact) {
  switch (impact) {
    case HapticImpact::Light:
      return {0.3f, 20};
    case HapticImpact::Medium:
      return {0.6f, 35};
    case HapticImpact::Heavy:
      return {1.0f, 50};
  }
  return {0, 0};
}

// A plain vibration is a full-strength rumble.
constexpr float kVibrationStrength = 1.0f;

// Keeps device_ from being null, so Play and Vibrate need no check. One device handed to both
// classes is shared.
std::shared_ptr<engine::HapticDevice> OrOpen(std::shared_ptr<engine::HapticDevice> device) {
  return device ? std::move(device) : std::make_shared<engine::HapticDevice>();
}

}  // namespace

LocalHaptics::LocalHaptics(std::shared_ptr<engine::HapticDevice> device)
    : device_(OrOpen(std::move(device))) {}

void LocalHaptics::Play(HapticImpact impact) {
  if (!enabled_) return;
  const Rumble rumble = RumbleOf(impact);
  device_->Play(rumble.strength, rumble.milliseconds);
}

LocalVibratorHost::LocalVibratorHost(std::shared_ptr<engine::HapticDevice> device)
    : device_(OrOpen(std::move(device))) {}

void LocalVibratorHost::Vibrate(std::int64_t milliseconds) {
  // The cast below narrows to int: -5 becomes 0, and 5000000000 becomes INT_MAX instead of
  // wrapping.
  const std::int64_t clamped = std::clamp<std::int64_t>(milliseconds, 0, INT_MAX);
  device_->Play(kVibrationStrength, static_cast<int>(clamped));
}

}  // namespace services
