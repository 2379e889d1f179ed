// Holds the loop to a steady frame rate by sleeping, never by spinning. Vsync may be refused
// (it is on virtual displays), so the host paces frames itself either way.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(double frames_per_second = 60);

  // When the frame after one that was due at `last` should begin, seen at `now`. A loop that
  // fell behind starts again from now rather than rushing frames to catch up.
  static Clock::time_point NextDeadline(Clock::time_point last, Clock::time_point now,
                                        Clock::duration period);

  // Sleeps until the next frame is due.
  void Wait();

 private:
  Clock::duration period_;
  Clock::time_point deadline_;
};

}  // namespace engine
