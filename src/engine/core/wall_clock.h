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
  // Seconds since 1 January 1970 00:00 UTC, with a fraction.
  virtual double UtcSecondsSinceEpoch() const = 0;
};

// The machine's own clock in its time zone.
class SystemWallClock : public WallClock {
 public:
  double LocalSecondsSinceEpoch() const override;
  double UtcSecondsSinceEpoch() const override;
};

// A fixed start that moves on with the time a caller reports (a tool's game time), in a time
// zone `utc_offset_seconds` ahead of UTC.
class SteppedWallClock : public WallClock {
 public:
  explicit SteppedWallClock(double start_local_seconds, double utc_offset_seconds = 0)
      : start_(start_local_seconds), utc_offset_(utc_offset_seconds) {}
  void SetElapsed(double seconds) { elapsed_ = seconds; }
  double LocalSecondsSinceEpoch() const override { return start_ + elapsed_; }
  double UtcSecondsSinceEpoch() const override { return LocalSecondsSinceEpoch() - utc_offset_; }

 private:
  double start_;
  double utc_offset_;
  double elapsed_ = 0;
};

}  // namespace engine
