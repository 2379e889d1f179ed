/*
 * Sleeps to a running deadline instead of for a fixed time, so the work done in a frame shortens
 * its sleep.
 */
#include "engine/host/frame_pacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(double frames_per_second)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / frames_per_second))),
      deadline_(Clock::now()) {}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point last,
                                                       Clock::time_point now,
                                                       Clock::duration period) {
  // With a period of 16 and last at 100, now at 110 gives 116; now at 130 gives 130, so no sleep.
  const Clock::time_point next = last + period;
  return next < now ? now : next;
}

void FramePacer::Wait() {
  deadline_ = NextDeadline(deadline_, Clock::now(), period_);
  std::this_thread::sleep_until(deadline_);
}

}  // namespace engine
