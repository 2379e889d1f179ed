// One run of the real game for a measurement: a returning player (the home screen stays up
// rather than starting level 1) with the stored values a case asks for, launched and waited for
// until the home takes input. It moves only as a player can, through the playtest driver.
#pragma once

#include "playtest/driver.h"

#include <string>
#include <utility>
#include <vector>

namespace frame_bench {

using StoredValues = std::vector<std::pair<std::string, std::string>>;

class BenchSession {
 public:
  // `drawn`: frames can be measured (a graphics context is made); they are drawn only while
  // measuring, as the playtest driver does.
  BenchSession(bool drawn, const StoredValues& stored);

  playtest::Driver& Driver() { return driver_; }

  // Runs frames until the popup of that class is on top and takes input; throws after `seconds`.
  void Until(const std::string& popup, double seconds);
  // Presses the first usable control of that name; throws when there is none.
  void Tap(const std::string& control);
  // Runs until this much game time has passed since `since`.
  void RunUntil(double since, double seconds);
  // Draws a few frames unmeasured, so that what the frames before would have sent to the
  // renderer (textures, meshes) is there, as it is in the window.
  void WarmUp();

 private:
  playtest::Driver driver_;
};

// The largest resident size of this process so far, in MiB.
double PeakResidentMiB();

}  // namespace frame_bench
