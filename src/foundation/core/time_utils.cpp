#include "foundation/core/time_utils.h"

#include "engine/scene/world.h"
#include "foundation/core/pelmer.h"

#include <cmath>

namespace Quillary::Utils {

using DebugUtils::Pelmer;

int64_t TimeUtils::CurrentTicks() {
  const double seconds = engine::World::Current().Wall().LocalSecondsSinceEpoch();
  return static_cast<int64_t>(std::floor(seconds * kTicksPerSecond));
}

double TimeUtils::CurrentSeconds() { return TicksToSeconds(CurrentTicks()); }

int64_t TimeUtils::CurrentDays() { return DaysFromTicks(CurrentTicks()); }

namespace {
struct Span {
  long long days, hours, minutes, seconds;
};
Span Split(double seconds) {
  const auto total = static_cast<long long>(seconds);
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
  const long long hours = span.days * 24 + span.hours;
  if (hours > 0) return Pelmer::Format("{0:00}h:{1:00}min", {hours, span.minutes});
  return Pelmer::Format("{0:00}min", {span.minutes});
}

}  // namespace Quillary::Utils
