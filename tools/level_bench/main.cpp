// Level 1 of a new install, played by the bot, twice: once drawn to completion every frame as
// the window draws it (frame times, the most draws and triangles of a frame, and whether any
// file was read or shader compiled while the level ran), and once without drawing (how many
// times faster than real time the game itself runs). Prints one JSON line.
#include "playtest/bot.h"
#include "playtest/driver.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>
#include <string>

namespace {

using playtest::Bot;
using playtest::Driver;
using playtest::Goal;

constexpr double kStartsWithin = 10;
constexpr double kLongestLevel = 120;

bool WaitForLevel(Driver& driver) {
  const double deadline = driver.Time() + kStartsWithin;
  while (!driver.OnTop("MiniGame1Popup")) {
    if (driver.Time() >= deadline) return false;
    driver.RunFrames(1);
  }
  return true;
}

nlohmann::json Drawn() {
  Driver driver(playtest::Options{}, true);
  driver.Launch();
  // The loading screen and the home are drawn too, as in the window, but not counted.
  driver.StartMeasuring();
  if (!WaitForLevel(driver)) throw std::runtime_error("level 1 did not start");
  driver.StopMeasuring();
  driver.StartMeasuring();
  const std::string problem = Bot(driver).Play(Goal::Win, kLongestLevel);
  if (!problem.empty()) throw std::runtime_error(problem);
  const playtest::BenchResult level = driver.StopMeasuring();
  return {{"frames", level.frames},         {"p50_ms", level.p50_ms},
          {"p99_ms", level.p99_ms},         {"max_ms", level.max_ms},
          {"draws", level.draws},           {"triangles", level.triangles},
          {"files_read", level.files_read}, {"shaders_compiled", level.shaders_compiled}};
}

double TimesRealTime() {
  Driver driver(playtest::Options{}, false);
  driver.Launch();
  if (!WaitForLevel(driver)) throw std::runtime_error("level 1 did not start");
  const double game_start = driver.Time();
  const auto start = std::chrono::steady_clock::now();
  const std::string problem = Bot(driver).Play(Goal::Win, kLongestLevel);
  if (!problem.empty()) throw std::runtime_error(problem);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return (driver.Time() - game_start) / wall;
}

}  // namespace

int main() {
  try {
    nlohmann::json result = {{"level_1_drawn", Drawn()}};
    result["level_1_times_real_time"] = TimesRealTime();
    std::cout << result.dump() << std::endl;
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "level_bench: " << error.what() << std::endl;
    return 1;
  }
}
