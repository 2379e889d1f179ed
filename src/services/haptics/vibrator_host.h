// The platform's plain vibrator: buzz for a number of milliseconds, or stop buzzing. Lower level
// than Haptics; a phone port puts its vibrator service behind it.
#pragma once

#include <cstdint>

namespace services {

class VibratorHost {
 public:
  virtual ~VibratorHost() = default;

  virtual void Vibrate(std::int64_t milliseconds) = 0;
  virtual void Cancel() = 0;
};

}  // namespace services
