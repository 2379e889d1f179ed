/*
 * Steers the game through a playtest driver for frame measurements. The constructor stores values,
 * launches and waits for the home popup; the other methods then wait, tap or run frames, and a
 * missing popup or control ends the run with an exception.
 */
#include "frame_bench/bench_session.h"

#include <sys/resource.h>

#include <stdexcept>

namespace frame_bench {

namespace {
// The loading screen holds for a second; the home shows well within this.
constexpr double kHomeWithin = 15;
constexpr int kWarmUpFrames = 3;
constexpr double kKiBPerMiB = 1024;

playtest::Options BenchOptions() { return playtest::Options{}; }
}  // namespace

BenchSession::BenchSession(bool drawn, const StoredValues& stored)
    : driver_(BenchOptions(), drawn) {
  driver_.Set("IS_START_LV1", "1");
  // Set after the default above, so a caller's value for the same key comes last.
  for (const auto& [key, value] : stored) driver_.Set(key, value);
  driver_.Launch();
  Until("MainPopup", kHomeWithin);
}

// Counts the driver's time and checks the popup before the deadline.
void BenchSession::Until(const std::string& popup, double seconds) {
  const double deadline = driver_.Time() + seconds;
  while (!driver_.OnTop(popup)) {
    if (driver_.Time() >= deadline) {
      throw std::runtime_error(popup + " did not show within " + std::to_string(seconds) + " s");
    }
    driver_.RunFrames(1);
  }
}

void BenchSession::Tap(const std::string& control) {
  for (const playtest::Control& usable : driver_.UsableControls()) {
    if (usable.name != control) continue;
    driver_.TapAt(usable.screen);
    return;
  }
  throw std::runtime_error("no usable control named " + control);
}

// Measures from `since`, not from now, and returns at once if that span is over.
void BenchSession::RunUntil(double since, double seconds) {
  while (driver_.Time() < since + seconds) driver_.RunFrames(1);
}

void BenchSession::WarmUp() {
  driver_.StartMeasuring();
  driver_.RunFrames(kWarmUpFrames);
  driver_.StopMeasuring();
}

// The process's peak so far; it never goes down.
double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / kKiBPerMiB;  // Linux counts it in KiB
}

}  // namespace frame_bench
