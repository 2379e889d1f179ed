/*
 * Reads the world's wall clock as whole ticks and derives days, calendar fields and label texts
 * from them. The calendar fields of DateTime go through two helpers, one for the date and one for
 * the second within the day, and both round towards the past so that they agree before the epoch
 * too. The labels work on plain durations and share one split into days, hours, minutes and
 * seconds.
 */
#include "foundation/core/time_utils.h"

#include "engine/scene/world.h"
#include "foundation/core/pelmer.h"

#include <chrono>
#include <cmath>

namespace Quillary::Utils {

using DebugUtils::Pelmer;

namespace {

constexpr int64_t kWholeSecondsPerDay = TimeUtils::kTicksPerDay / TimeUtils::kTicksPerSecond;
constexpr int64_t kSecondsPerHour = 3'600;
constexpr int64_t kSecondsPerMinute = 60;

int64_t Ticks(double seconds) {
  return static_cast<int64_t>(std::floor(seconds * TimeUtils::kTicksPerSecond));
}

// The floor of a division, so that moments before the epoch fall on the day (or second) before.
int64_t FloorDiv(int64_t value, int64_t by) {
  const int64_t quotient = value / by;
  // Integer division rounds towards zero, so a negative value with a remainder needs one less: -1
  // by 10 gives 0, and 0 > -1 makes it -1. Holds for a positive divisor only.
  return quotient * by > value ? quotient - 1 : quotient;
}

std::chrono::year_month_day DateOf(int64_t ticks) {
  // The day count serves only as calendar arithmetic, with no time zone applied, so local ticks
  // give the local date.
  const std::chrono::sys_days day{std::chrono::days{FloorDiv(ticks, TimeUtils::kTicksPerDay)}};
  return std::chrono::year_month_day{day};
}

// Seconds into the moment's day.
int64_t SecondOfDay(int64_t ticks) {
  const int64_t second = FloorDiv(ticks, TimeUtils::kTicksPerSecond);
  // One tick before the epoch is second -1, on day -1, which gives -1 + 86400 = 86399, or
  // 23:59:59.
  return second - FloorDiv(second, kWholeSecondsPerDay) * kWholeSecondsPerDay;
}

}  // namespace

int DateTime::Year() const { return static_cast<int>(DateOf(ticks).year()); }
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(DateOf(ticks).month()));
}
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(SecondOfDay(ticks) / kSecondsPerHour); }
int DateTime::Minute() const {
  // The same constant also serves as minutes per hour: second 3725 is minute 62 of the day, so
  // minute 2 of its hour.
  return static_cast<int>(SecondOfDay(ticks) / kSecondsPerMinute % kSecondsPerMinute);
}
int DateTime::Second() const { return static_cast<int>(SecondOfDay(ticks) % kSecondsPerMinute); }

int64_t TimeUtils::CurrentTicks() {
  return Ticks(engine::World::Current().Wall().LocalSecondsSinceEpoch());
}

int64_t TimeUtils::CurrentTicksUtc() {
  return Ticks(engine::World::Current().Wall().UtcSecondsSinceEpoch());
}

DateTime TimeUtils::Now() { return TicksToDateTime(CurrentTicks()); }

double TimeUtils::CurrentSeconds() { return TicksToSeconds(CurrentTicks()); }

double TimeUtils::CurrentSecondsUtc() { return TicksToSeconds(CurrentTicksUtc()); }

int64_t TimeUtils::CurrentDays() { return DaysFromTicks(CurrentTicks()); }

namespace {
struct Span {
  long long days, hours, minutes, seconds;
};
Span Split(double seconds) {
  const auto total = static_cast<long long>(seconds);
  // The fraction is already cut off, not rounded. 93784 seconds split into 1 day, 2 hours, 3
  // minutes and 4 seconds.
  return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}
}  // namespace

std::string TimeUtils::FormatTimeSpan(double seconds) {
  const Span span = Split(seconds);
  if (span.days > 0) {
    return Pelmer::Format("{0}:{1:00}:{2:00}:{3:00}",
                          {span.days, span.hours, span.minutes, span.seconds});
  }
  if (span.hours > 0) {
    return Pelmer::Format("{0:00}:{1:00}:{2:00}", {span.hours, span.minutes, span.seconds});
  }
  return Pelmer::Format("{0:00}:{1:00}", {span.minutes, span.seconds});
}

std::string TimeUtils::FormatTimeSpanExcludeSecond(double seconds) {
  const Span span = Split(seconds);
  // Days are folded into the hours, so 90000 seconds count as 25 hours. Leftover seconds are
  // dropped: 119 seconds show as one minute.
  const long long hours = span.days * 24 + span.hours;
  if (hours > 0) return Pelmer::Format("{0:00}h:{1:00}min", {hours, span.minutes});
  return Pelmer::Format("{0:00}min", {span.minutes});
}

}  // namespace Quillary::Utils
