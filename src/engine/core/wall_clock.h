// The local date and time, handed to the world rather than read from the system, so that a
// tool can start on any date and a run repeats exactly.
#pragma once

#include <cstdint>

namespace engine {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds since 1 January 1970 00:00 on the local clock (so local midnight is a multiple of
  // a day), with a fraction.
  virtual double LocalSecondsSinceEpoch() const = 0;
};

// The machine's own clock in its time zone.
class SystemWallClock : public WallClock {
 public:
  double LocalSecondsSinceEpoch() const override;
};

// A fixed start that moves on with the time a caller reports (a tool's game time).
class SteppedWallClock : public WallClock {
 public:
  explicit SteppedWallClock(double start_local_seconds) : start_(start_local_seconds) {}
  void SetElapsed(double seconds) { elapsed_ = seconds; }
  double LocalSecondsSinceEpoch() const override { return start_ + elapsed_; }

 private:
  double start_;
  double elapsed_ = 0;
};

}  // namespace engine
