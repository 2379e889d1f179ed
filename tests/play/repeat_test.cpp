// The same seed and script give the same output twice: a run of the monkey, the way home, a
// level played to its win and the game's state along the way print the same bytes, each run in
// a world made anew in the same process (so no static of the game carries one run into the
// next).
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/step_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace playtest {
namespace {

constexpr const char* kScript =
    "set IS_START_LV1 1\n"
    "set CURRENT_LEVEL 3\n"
    "set TOTAL_COIN 900\n"
    "until MainPopup 20\n"
    "state\n"
    "monkey 25\n"
    "state\n"
    "home 60\n"
    "tap Play\n"
    "play win\n"
    "state\n";

std::string RunScript(uint64_t seed) {
  Options options;
  options.seed = seed;
  Driver driver(options, false);
  const auto steps = ParseScript(kScript);
  size_t first = 0;
  for (; steps[first].verb == "set"; ++first) {
    driver.Set(steps[first].args[0], steps[first].args[1]);
  }
  driver.Launch();
  std::ostringstream out;
  StepRunner runner(driver, out, seed);
  for (size_t i = first; i < steps.size(); ++i) {
    const std::string why = runner.Run(steps[i]);
    if (!why.empty()) return "line " + std::to_string(steps[i].line) + ": " + why;
  }
  return out.str();
}

TEST(Repeat, TheSameSeedAndScriptPrintTheSameBytes) {
  const std::string first = RunScript(11);
  EXPECT_NE(first.find("WinPopup"), std::string::npos) << first;
  EXPECT_EQ(RunScript(11), first);
  EXPECT_NE(RunScript(12), first) << "the seed reaches the game";
}

}  // namespace
}  // namespace playtest
