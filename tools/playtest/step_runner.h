// Carries out a script's steps on a driver, one at a time, saying why a step failed.
#pragma once

#include "engine/math/random.h"
#include "playtest/driver.h"
#include "playtest/script.h"

#include <ostream>
#include <string>

namespace playtest {

class StepRunner {
 public:
  StepRunner(Driver& driver, std::ostream& out, uint64_t seed);

  // Runs one step (not a `set`); answers the empty text when it held, else why it failed.
  std::string Run(const Step& step);

 private:
  std::string Until(const Step& step);
  // Taps its way to the home screen (it is on top, takes input and Play can be pressed) within
  // `seconds`; answers why not, naming what showed and what could be pressed.
  std::string Home(double seconds);
  std::string Tap(const std::string& name);
  void Monkey(double seconds);
  void MonkeyTap();
  void MonkeyHold();
  void MonkeyDrag();
  engine::Vec2 RandomPoint();

  Driver& driver_;
  std::ostream& out_;
  engine::Random random_;
};

}  // namespace playtest
