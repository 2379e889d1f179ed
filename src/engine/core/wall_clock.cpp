#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemWallClock::LocalSecondsSinceEpoch() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const double fraction =
      std::chrono::duration<double>(now.time_since_epoch()).count() - static_cast<double>(whole);
  // timegm reads the broken-down local time as if it were UTC: seconds on the local clock.
  return static_cast<double>(timegm(&local)) + fraction;
}

double SystemWallClock::UtcSecondsSinceEpoch() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
