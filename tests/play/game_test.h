// What the games' play tests share: the real game launched past its first start and shown in
// level one, levels made for a test with their props, waits that give up, and presses on a
// button that may still be sliding in.
#pragma once

#include "content/game_runtime.h"
#include "content/prop_pool.h"
#include "ears.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "minigames/kit/fruit.h"
#include "minigames/level_config.h"
#include "play_kit.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace playtest {

// The props of a test level's list, by their ids, in order.
inline void AddProps(LevelConfig& config, const std::vector<std::string>& ids,
                     const std::string& field = "props") {
  for (const std::string& id : ids)
    config.AllItem.push_back(content::PropTemplate(id, "test", field));
}

class GameTest : public ::testing::Test {
 protected:
  // The home and level one are up by then.
  static constexpr double kLevelOneUp = 2;

  void SetUp() override {
    driver_.Set("IS_START_LV1", "1");
    driver_.Launch();
    driver_.RunSeconds(kLevelOneUp);
  }

  engine::World& World() { return driver_.Runtime().World(); }

  // A level object of the test's own, its settings filled in by `fill`.
  LevelConfig& NewLevel(const std::function<void(LevelConfig&)>& fill) {
    engine::GameObject& level = World().Spawn("TestLevel", nullptr, [&](engine::GameObject& made) {
      fill(made.AddComponent<LevelConfig>());
    });
    return *level.GetComponent<LevelConfig>();
  }

  // Runs frame by frame until `done`; false when `seconds` pass first.
  bool WaitFor(double seconds, const std::function<bool()>& done) {
    const double deadline = driver_.Time() + seconds;
    while (!done()) {
      if (driver_.Time() > deadline) return false;
      driver_.RunFrames(1);
    }
    return true;
  }

  engine::Vec2 Fraction(const engine::Vec2& pixels) { return pixels / driver_.ScreenSize(); }

  // Puts the finger down at one screen pixel and moves it to another in even steps; `release`
  // lifts it there and lets a frame run, false keeps holding.
  void DragPixels(const engine::Vec2& from, const engine::Vec2& to, bool release = true) {
    constexpr int kSteps = 10;
    driver_.Down(Fraction(from));
    for (int step = 1; step <= kSteps; ++step) {
      driver_.Move(Fraction(from + (to - from) * (static_cast<float>(step) / kSteps)));
    }
    if (!release) return;
    driver_.Up();
    driver_.RunFrames(1);
  }

  // Runs for a while, noting every state the animator passes through.
  std::vector<std::string> Acting(const engine::Animator& animator, double seconds) {
    std::vector<std::string> states;
    const double until = driver_.Time() + seconds;
    while (driver_.Time() < until) {
      driver_.RunFrames(1);
      const std::string now = animator.CurrentState().name;
      if (states.empty() || states.back() != now) states.push_back(now);
    }
    return states;
  }

  // Taps the button as soon as it can be used within `seconds` (a panel may be sliding in);
  // answers the time of the tap, 0 when there was none.
  double Press(const std::string& button, double seconds) {
    const double deadline = driver_.Time() + seconds;
    while (driver_.Time() <= deadline) {
      const double at = driver_.Time();
      if (TryTap(driver_, button)) return at;
      driver_.RunFrames(1);
    }
    ADD_FAILURE() << "no usable " << button;
    return 0;
  }

  Driver driver_{Options{}, false};
  Ears ears_;
};

}  // namespace playtest
