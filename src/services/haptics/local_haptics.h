// The desktop stand-ins for haptics and the vibrator: both rumble the host's haptic device, and
// do nothing where there is none.
#pragma once

#include "services/haptics/haptics.h"
#include "services/haptics/vibrator_host.h"

#include <memory>

namespace engine {
class HapticDevice;
}

namespace services {

class LocalHaptics : public Haptics {
 public:
  // Opens the host's device unless one is handed in.
  explicit LocalHaptics(std::shared_ptr<engine::HapticDevice> device = nullptr);

  void Play(HapticImpact impact) override;
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }

 private:
  std::shared_ptr<engine::HapticDevice> device_;
  bool enabled_ = true;
};

class LocalVibratorHost : public VibratorHost {
 public:
  explicit LocalVibratorHost(std::shared_ptr<engine::HapticDevice> device = nullptr);

  void Vibrate(std::int64_t milliseconds) override;
  // The device's rumbles are short and cannot be cut off, so there is nothing to cancel.
  void Cancel() override {}

 private:
  std::shared_ptr<engine::HapticDevice> device_;
};

}  // namespace services
