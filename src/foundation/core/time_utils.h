// Clock functions of the game. The daily reward compares CurrentDays: whole days since
// 1 January 1970 on the local clock, so the day changes at local midnight. The rest convert
// between ticks (100 ns), seconds, days and moments, for timers and their labels.
#pragma once

#include <cstdint>
#include <string>

namespace Quillary::Utils {

// A moment, counted in ticks from 1 January 1970 00:00 on its own clock: the local clock, or
// UTC when `utc` is set. The mark only says which clock; nothing converts between the two, and
// spans between moments are taken on their ticks alone.
struct DateTime {
  int64_t ticks = 0;
  bool utc = false;

  int Year() const;
  int Month() const;  // 1 to 12
  int Day() const;    // 1 to 31
  int Hour() const;
  int Minute() const;
  int Second() const;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class TimeUtils {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 864'000'000'000;
  static constexpr double kSecondsPerDay = 86'400;
  static constexpr double kSecondsPerHour = 3'600;

  // The start of the count on the local clock, and the same instant marked as UTC.
  static constexpr DateTime Epoch{0, false};
  static constexpr DateTime EpochUtc{0, true};

  // Whole local days since the epoch, from the world's wall clock.
  static int64_t CurrentDays();
  // The local moment now.
  static DateTime Now();
  // Ticks and seconds since the epoch, on the local clock and on UTC.
  static int64_t CurrentTicks();
  static int64_t CurrentTicksUtc();
  static double CurrentSeconds();
  static double CurrentSecondsUtc();

  static int64_t DaysFromTicks(int64_t ticks) { return ticks / kTicksPerDay; }
  static double TicksToSeconds(int64_t ticks) {
    return static_cast<double>(ticks) / kTicksPerSecond;
  }
  static int64_t SecondsToTicks(double seconds) {
    return static_cast<int64_t>(seconds * kTicksPerSecond);
  }
  static double SecondsToDays(double seconds) { return seconds / kSecondsPerDay; }
  static double DaysToSeconds(double days) { return days * kSecondsPerDay; }
  // The local moment that many ticks, or seconds, after the epoch.
  static DateTime TicksToDateTime(int64_t ticks) { return {ticks, false}; }
  static DateTime SecondsToDateTime(double seconds) {
    return TicksToDateTime(SecondsToTicks(seconds));
  }
  // How long from one moment to another, negative when `to` comes first.
  static double TimespanSeconds(const DateTime& from, const DateTime& to) {
    return TicksToSeconds(to.ticks - from.ticks);
  }
  static double TimespanHours(const DateTime& from, const DateTime& to) {
    return TimespanSeconds(from, to) / kSecondsPerHour;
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
