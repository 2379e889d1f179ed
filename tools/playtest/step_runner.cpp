/*
 * Maps a step's verb to calls on the driver and turns the outcome into text, empty when the step
 * held. Driver calls advance the game, and the until, home and monkey loops measure their limits
 * on the driver's own clock, so they end only because each pass runs frames. Positions come in two
 * units: TapAt takes screen units, as in a control's `screen`, while Down and Move take fractions
 * of the screen size. The monkey's choices come from one seeded generator, so adding, dropping or
 * reordering a draw changes what a given seed plays.
 */
#include "playtest/step_runner.h"

#include "playtest/bot.h"
#include "services/ads/local_ads.h"
#include "services/services.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace playtest {

namespace {
constexpr double kDefaultUntilSeconds = 60;
// Longer than any level takes to play.
constexpr double kPlaySeconds = 300;
// The monkey's mix of actions, and how long it holds and drags.
constexpr float kTapShare = 0.5f;
// Drags get what taps and holds leave: 1 - 0.5 - 0.25, a quarter of the actions.
constexpr float kHoldShare = 0.25f;
constexpr float kAimedShare = 0.5f;
constexpr float kLongestHold = 1.0f;
constexpr int kDragMoves = 8;
// The controls that lead back towards the home screen, the likeliest first: an ad's close, an
// overlay's, the offers' refusals, then the ways out of a result screen and of a level.
constexpr const char* kHomeward[] = {"AdClose", "Close", "NoThanks", "Skip", "Home", "Back"};
// How long a tap on the way home is given to take effect before the next look.
constexpr double kHomewardSettle = 0.5;
constexpr const char* kHome = "MainPopup";
constexpr const char* kPlay = "Play";

// Gives "A B" for {"A", "B"} and "nothing" for an empty list, so a failure message has no blank
// gap.
std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined.empty() ? "nothing" : joined;
}
}  // namespace

// The driver and the stream are held by reference and must outlive the runner. The xor maps
// different seeds to different values.
StepRunner::StepRunner(Driver& driver, std::ostream& out, uint64_t seed)
    : driver_(driver), out_(out), random_(seed ^ 0x6D6F6E6B6579ULL) {}

// Arguments are indexed on the strength of the parser's earlier check of the words. A verb without
// a branch drops to the final empty return and counts as held, so a new verb needs its own branch
// here.
std::string StepRunner::Run(const Step& step) {
  const auto number = [&step](size_t index) { return std::stod(step.args.at(index)); };
  if (step.verb == "wait") {
    driver_.RunSeconds(number(0));
  } else if (step.verb == "until") {
    return Until(step);
  } else if (step.verb == "tap") {
    return Tap(step.args[0]);
  } else if (step.verb == "down") {
    driver_.Down({number(0), number(1)});
  } else if (step.verb == "move") {
    driver_.Move({number(0), number(1)});
  } else if (step.verb == "up") {
    driver_.Up();
  } else if (step.verb == "monkey") {
    Monkey(number(0));
  } else if (step.verb == "shot") {
    driver_.Shot(step.rest);
  } else if (step.verb == "bench") {
    const BenchResult result = driver_.Bench(number(0));
    // Without an indent dump() keeps the object on one line, and its keys come out in alphabetical
    // order, not in the order written here. endl flushes, so a reader gets the result as soon as
    // the step ends.
    out_ << nlohmann::json{{"frames", result.frames},
                           {"p50_ms", result.p50_ms},
                           {"p99_ms", result.p99_ms},
                           {"max_ms", result.max_ms},
                           {"draws", result.draws},
                           {"triangles", result.triangles},
                           {"files_read", result.files_read},
                           {"shaders_compiled", result.shaders_compiled}}
                .dump()
         << std::endl;
  } else if (step.verb == "state") {
    out_ << driver_.StateJson() << std::endl;
  } else if (step.verb == "census") {
    const Census census = driver_.TakeCensus();
    out_ << nlohmann::json{{"time", driver_.Time()},
                           {"objects", census.objects},
                           {"tweens", census.tweens},
                           {"listeners", census.listeners},
                           {"gpu_objects", census.gpu_objects},
                           {"heap_kb", census.heap_kb},
                           {"rss_kb", census.rss_kb}}
                .dump()
         << std::endl;
  } else if (step.verb == "draw") {
    driver_.Draw();
  } else if (step.verb == "home") {
    return Home(step.args.empty() ? kDefaultUntilSeconds : number(0));
  } else if (step.verb == "where") {
    for (const Control& control : driver_.UsableControls()) {
      if (control.name != step.args[0]) continue;
      // Dividing by the screen size gives the unit that `down` and `move` take, so the printed
      // numbers can go straight into those steps.
      const engine::Vec2 at = control.screen / driver_.ScreenSize();
      out_ << nlohmann::json{{"control", control.name}, {"x", at.x}, {"y", at.y}}.dump()
           << std::endl;
      return "";
    }
    return "no usable control named " + step.args[0];
  } else if (step.verb == "ads") {
    // The pointer form of the cast yields null for another ads service, which becomes a failed
    // step instead of an exception.
    auto* local = dynamic_cast<services::LocalAds*>(&services::Current().Ads());
    if (!local) return "the ads in use are not the local stand-in";
    local->SetRewardedReady(step.args[0] == "on");
  } else if (step.verb == "play") {
    return Bot(driver_).Play(step.args[0] == "win" ? Goal::Win : Goal::Lose, kPlaySeconds);
  }
  return "";
}

std::string StepRunner::Until(const Step& step) {
  const std::string& popup = step.args[0];
  const double limit = step.args.size() > 1 ? std::stod(step.args[1]) : kDefaultUntilSeconds;
  const double deadline = driver_.Time() + limit;
  // The popup is looked for before the clock, so one already on top passes without running a
  // frame, even with a limit of 0.
  while (!driver_.OnTop(popup)) {
    if (driver_.Time() >= deadline) {
      return popup + " was not on top after " + step.args.back() + " s";
    }
    driver_.RunFrames(1);
  }
  return "";
}

std::string StepRunner::Home(double seconds) {
  const double deadline = driver_.Time() + seconds;
  for (;;) {
    const std::vector<Control> controls = driver_.UsableControls();
    // Home is where Play can be pressed: a panel over the home screen counts as in the way.
    const bool can_play = std::any_of(controls.begin(), controls.end(),
                                      [](const Control& each) { return each.name == kPlay; });
    // Tested before the deadline, so arriving on the last allowed look still counts.
    if (driver_.OnTop(kHome) && can_play) return "";
    if (driver_.Time() >= deadline) {
      std::vector<std::string> usable;
      usable.reserve(controls.size());
      for (const Control& control : controls) usable.push_back(control.name);
      return "the home screen was not reached by taps within " + std::to_string(seconds) +
             " s; the popups: " + Joined(driver_.Popups()) + "; usable: " + Joined(usable);
    }
    // Points into this pass's `controls`, so it must not be kept beyond the pass.
    const Control* way = nullptr;
    // Names form the outer loop so that their order decides, not the order of the controls: with
    // Back and Close both usable, Close is pressed.
    for (const char* name : kHomeward) {
      const auto found = std::find_if(controls.begin(), controls.end(),
                                      [name](const Control& each) { return each.name == name; });
      if (found != controls.end()) {
        way = &*found;
        break;
      }
    }
    if (!way) {
      // Nothing to press yet: a screen is still coming in, or an ad counts down.
      driver_.RunFrames(1);
      continue;
    }
    driver_.TapAt(way->screen);
    // The deadline is not checked during this wait, so the step can overrun its limit by about
    // half a second.
    driver_.RunSeconds(kHomewardSettle);
  }
}

std::string StepRunner::Tap(const std::string& name) {
  for (const Control& control : driver_.UsableControls()) {
    if (control.name != name) continue;
    driver_.TapAt(control.screen);
    return "";
  }
  return "no usable control named " + name;
}

engine::Vec2 StepRunner::RandomPoint() {
  // Braces evaluate left to right, so x is always drawn before y and a seed gives the same point.
  return {random_.Range(0.0f, 1.0f) * driver_.ScreenSize().x,
          random_.Range(0.0f, 1.0f) * driver_.ScreenSize().y};
}

void StepRunner::MonkeyTap() {
  const auto controls = driver_.UsableControls();
  // With no controls the share is not drawn at all. The index below needs Range to leave out its
  // upper bound.
  if (!controls.empty() && random_.Value() < kAimedShare) {
    driver_.TapAt(controls[random_.Range(0, static_cast<int>(controls.size()))].screen);
  } else {
    driver_.TapAt(RandomPoint());
  }
}

void StepRunner::MonkeyHold() {
  driver_.Down(RandomPoint() / driver_.ScreenSize());
  driver_.RunSeconds(random_.Range(0.1f, kLongestHold));
  driver_.Up();
}

void StepRunner::MonkeyDrag() {
  const engine::Vec2 from = RandomPoint() / driver_.ScreenSize();
  const engine::Vec2 to = RandomPoint() / driver_.ScreenSize();
  driver_.Down(from);
  for (int i = 1; i <= kDragMoves; ++i) {
    // Starts at 1 because Down already pressed at `from`; the last move is 8/8 and lands on `to`.
    // From x 0.2 to 0.6 the moves go 0.25, 0.30 and on to 0.6.
    driver_.Move(from + (to - from) * (static_cast<float>(i) / kDragMoves));
  }
  driver_.Up();
}

void StepRunner::Monkey(double seconds) {
  const double end = driver_.Time() + seconds;
  // Time is checked only between actions, so the last one runs to its end, past the limit if need
  // be.
  while (driver_.Time() < end) {
    const float roll = random_.Value();
    if (roll < kTapShare) {
      MonkeyTap();
    } else if (roll < kTapShare + kHoldShare) {
      MonkeyHold();
    } else {
      MonkeyDrag();
    }
    driver_.RunFrames(random_.Range(1, 20));
  }
}

}  // namespace playtest
