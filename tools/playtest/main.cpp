// playtest: runs the real game without a player, from a script of steps. Standard output
// carries only the JSON lines of `state` and `bench`; the log goes to standard error. Exit
// code 0 when every step held and the engine logged no error, 1 otherwise, 2 for a bad script
// or option.
#include "engine/core/log.h"
#include "playtest/driver.h"
#include "playtest/options.h"
#include "playtest/script.h"
#include "playtest/step_runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string ReadScript(const std::string& name) {
  if (name == "-") {
    std::ostringstream text;
    text << std::cin.rdbuf();
    return text.str();
  }
  std::ifstream file(name);
  if (!file) throw playtest::ScriptError("cannot read " + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool NeedsGraphics(const std::vector<playtest::Step>& steps) {
  for (const auto& step : steps) {
    if (step.verb == "shot" || step.verb == "bench" || step.verb == "draw") return true;
  }
  return false;
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "playtest: %s\n", why.c_str());
  return 1;
}

int RunSteps(const playtest::Options& options, const std::vector<playtest::Step>& steps) {
  playtest::Driver driver(options, NeedsGraphics(steps));
  size_t first = 0;
  for (; first < steps.size() && steps[first].verb == "set"; ++first) {
    // The value is the rest of the line after the key, spaces and all.
    const auto& step = steps[first];
    const size_t value_start = step.rest.find_first_not_of(" \t", step.args[0].size());
    driver.Set(step.args[0], step.rest.substr(value_start));
  }
  driver.Launch();
  playtest::StepRunner runner(driver, std::cout, options.seed);
  for (size_t i = first; i < steps.size(); ++i) {
    const auto& step = steps[i];
    const std::string why = runner.Run(step);
    if (!why.empty())
      return Fail("line " + std::to_string(step.line) + ": " + step.verb + ": " + why);
  }
  if (engine::log::ErrorCount() > 0) {
    return Fail("the engine logged " + std::to_string(engine::log::ErrorCount()) + " error(s)");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  playtest::Options options;
  std::vector<playtest::Step> steps;
  try {
    options = playtest::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    steps = playtest::ParseScript(ReadScript(options.script));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n%s\n", error.what(), playtest::kUsage);
    return 2;
  }
  try {
    return RunSteps(options, steps);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}
