// Clock functions of the game. The daily reward compares CurrentDays: whole days since
// 1 January 1970 on the local clock, so the day changes at local midnight.
#pragma once

#include <cstdint>
#include <string>

namespace Quillary::Utils {

class TimeUtils {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 864'000'000'000;

  // Whole local days since the epoch, from the world's wall clock.
  static int64_t CurrentDays();
  static int64_t CurrentTicks();
  static double CurrentSeconds();
  static int64_t DaysFromTicks(int64_t ticks) { return ticks / kTicksPerDay; }
  static double TicksToSeconds(int64_t ticks) {
    return static_cast<double>(ticks) / kTicksPerSecond;
  }
  static int64_t SecondsToTicks(double seconds) {
    return static_cast<int64_t>(seconds * kTicksPerSecond);
  }

  // "d:hh:mm:ss", "hh:mm:ss" or "mm:ss", the shortest that holds the duration.
  static std::string FormatTimeSpan(double seconds);
  // "hh h:mm min" or "mm min".
  static std::string FormatTimeSpanExcludeSecond(double seconds);

  static float TargetTimeScale() { return target_time_scale_; }
  static void SetTargetTimeScale(float scale) { target_time_scale_ = scale; }

 private:
  static inline float target_time_scale_ = 1.0f;
};

}  // namespace Quillary::Utils
