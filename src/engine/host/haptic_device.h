// The device's rumble, when it has one: the first haptic device SDL finds. Without one every
// call quietly does nothing, so callers never need to ask.
#pragma once

#include <memory>

namespace engine {

class HapticDevice {
 public:
  HapticDevice();
  ~HapticDevice();
  HapticDevice(const HapticDevice&) = delete;
  HapticDevice& operator=(const HapticDevice&) = delete;

  bool Available() const { return device_ != nullptr; }
  // Rumbles at a strength from 0 to 1 for a while; false when there is no device or it refused.
  bool Play(float strength, int milliseconds);

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace engine
