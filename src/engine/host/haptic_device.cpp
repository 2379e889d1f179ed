/*
 * Opens the first haptic device and keeps it only once rumble is ready, so a non-null device_ is
 * all Play has to check.
 */
#include "engine/host/haptic_device.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

struct HapticDevice::Device {
  SDL_Haptic* haptic = nullptr;
  ~Device() {
    // The device is closed before its subsystem goes.
    SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
};

HapticDevice::HapticDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  if (!haptic || SDL_HapticRumbleInit(haptic) != 0) {
    if (haptic) SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return;
  }
  device_ = std::make_unique<Device>();
  device_->haptic = haptic;
}

// Defined here because unique_ptr needs the complete Device to delete it.
HapticDevice::~HapticDevice() = default;

bool HapticDevice::Play(float strength, int milliseconds) {
  // A negative length would wrap in the cast below: -1 becomes 4294967295.
  if (!device_ || milliseconds <= 0) return false;
  const float clamped = std::clamp(strength, 0.0f, 1.0f);
  return SDL_HapticRumblePlay(device_->haptic, clamped, static_cast<Uint32>(milliseconds)) == 0;
}

}  // namespace engine
