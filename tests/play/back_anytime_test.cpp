// Back at every quarter second of each of the seven games, in the real game played by the bot:
// levels 1 to 7 play one game each. For each moment from the level's start to its win screen,
// Back then shows the home screen, the game leaves nothing behind (no object, tween or sound of
// it goes on), and the next play starts as the first one did and plays on. Each game's moments
// are split into four lanes (whole seconds, then .25, .5 and .75), run as tests of their own.
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/tween/tween_manager.h"
#include "game_test.h"
#include "playtest/bot.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace playtest {
namespace {

constexpr double kQuarter = 0.25;
constexpr int kLanes = 4;
constexpr double kLongestLevel = 120;
// How long the home screen may take to come in, and how long it is listened to afterwards: the
// longest of the games' delayed steps is shorter.
constexpr double kHomeWithin = 2;
constexpr double kListen = 2.5;
// A game decided sooner than its first play shows its win screen within this.
constexpr double kDecidedWithin = 5;
// Into each play, the game is compared with the first play.
constexpr double kEarly = 0.5;

// What the bot answers when the time it was given ran out before the level ended.
const std::string kNotEnded = "the level did not end within the time given";

struct Lane {
  int level;
  int lane;  // the moments k quarter seconds in with k % kLanes == lane
};

void PrintTo(const Lane& lane, std::ostream* out) {
  *out << "level " << lane.level << ", lane " << lane.lane;
}

std::string LaneName(const ::testing::TestParamInfo<Lane>& info) {
  return "Level" + std::to_string(info.param.level) + "At" + std::to_string(info.param.lane * 25);
}

// What shows of the game at a moment, for comparing one play or one home screen with another.
struct Picture {
  std::map<std::string, int> objects;  // how many live objects have each path
  int tweens = 0;
  std::vector<std::string> popups;
};

void CountObjects(const engine::GameObject& object, std::map<std::string, int>& counts) {
  ++counts[object.Path()];
  for (const auto& child : object.Children()) CountObjects(*child, counts);
}

// The paths of which one picture has more objects than the other, with how many more, for a
// message that says what was left behind.
std::string Difference(const Picture& now, const Picture& before) {
  std::string lines;
  const auto more = [&lines](const auto& a, const auto& b, const char* sign) {
    for (const auto& [path, count] : a) {
      const auto found = b.find(path);
      const int extra = count - (found == b.end() ? 0 : found->second);
      if (extra > 0) lines += std::string(sign) + std::to_string(extra) + " " + path + "\n";
    }
  };
  more(now.objects, before.objects, "+");
  more(before.objects, now.objects, "-");
  return lines;
}

class BackAnyTimeTest : public ::testing::TestWithParam<Lane> {
 protected:
  void SetUp() override {
    driver_.Set("IS_START_LV1", "1");
    driver_.Set("CURRENT_LEVEL", std::to_string(GetParam().level));
    driver_.Launch();
    while (!driver_.OnTop("MainPopup") && driver_.Time() < kHomeWithin * 5) driver_.RunFrames(1);
    ASSERT_TRUE(driver_.OnTop("MainPopup"));
  }

  Picture Now() {
    Picture picture;
    for (const auto& scene : driver_.Runtime().World().Scenes()) {
      for (const auto& root : scene->Roots()) CountObjects(*root, picture.objects);
    }
    picture.tweens = driver_.Runtime().World().Tweens().Count();
    picture.popups = driver_.Popups();
    return picture;
  }

  // Starts the level from the home screen, always the same one; answers the game time it
  // started at.
  double StartLevel() {
    engine::PrefStore::Current().SetInt("CURRENT_LEVEL", GetParam().level);
    EXPECT_TRUE(TryTap(driver_, "Play"));
    return driver_.Time();
  }

  void ComeHome() {
    const double deadline = driver_.Time() + kHomeWithin;
    while (!driver_.OnTop("MainPopup") && driver_.Time() < deadline) driver_.RunFrames(1);
  }

  Driver driver_{Options{}, false};
  Ears ears_;
};

TEST_P(BackAnyTimeTest, BackLeavesNothingBehindAndTheNextPlayStartsClean) {
  // The first play, to its win screen, a quarter second at a time: the moments at which Back
  // can be pressed (from the start until the game is decided), and how the home screen looks
  // after a play (what is made once, on first use, is there by then).
  double started = StartLevel();
  std::vector<int> quarters;
  {
    Bot bot(driver_);
    for (int k = 0;; ++k) {
      if (IsUsable(driver_, "Back")) quarters.push_back(k);
      const std::string played = bot.Play(Goal::Win, started + (k + 1) * kQuarter - driver_.Time());
      if (played.empty()) break;
      ASSERT_EQ(played, kNotEnded);
      ASSERT_LT(k * kQuarter, kLongestLevel);
    }
  }
  ASSERT_FALSE(quarters.empty()) << "Back never showed";
  ASSERT_TRUE(TryTap(driver_, "Home"));
  ComeHome();
  ASSERT_TRUE(driver_.OnTop("MainPopup"));
  driver_.RunSeconds(kListen);
  const Picture home = Now();

  std::optional<Picture> early;  // the first of the later plays, a little way in
  int pressed = 0;
  for (const int k : quarters) {
    if (k % kLanes != GetParam().lane) continue;
    const double moment = k * kQuarter;
    SCOPED_TRACE("Back at " + std::to_string(moment) + " s");
    started = StartLevel();
    Bot bot(driver_);
    if (moment >= kEarly) {
      driver_.RunSeconds(kEarly);
      const Picture now = Now();
      if (!early) early = now;
      EXPECT_EQ(Difference(now, *early), "") << "the play starts as the one before did";
      EXPECT_EQ(now.tweens, early->tweens);
      EXPECT_EQ(now.popups, early->popups);
    }
    const std::string played = bot.Play(Goal::Win, started + moment - driver_.Time());
    // The father's looks and the girl's pick are random, so a play may be decided sooner than
    // the first one was: Back is gone then, and the win screen must follow.
    const bool decided = played.empty() || !IsUsable(driver_, "Back");
    if (decided) {
      if (!played.empty()) {
        ASSERT_EQ(bot.Play(Goal::Win, kDecidedWithin), "") << "no usable Back";
      }
      ASSERT_TRUE(TryTap(driver_, "Home"));
      ComeHome();
      continue;
    }
    ASSERT_EQ(played, kNotEnded);
    bot.Release();
    ASSERT_TRUE(TryTap(driver_, "Back"));
    ++pressed;
    ComeHome();
    EXPECT_TRUE(driver_.OnTop("MainPopup"));
    ears_.Clear();
    driver_.RunSeconds(kListen);
    const Picture now = Now();
    EXPECT_TRUE(ears_.Empty()) << ears_.First() << " was heard after Back";
    EXPECT_TRUE(driver_.OnTop("MainPopup")) << "no screen comes later";
    EXPECT_EQ(Difference(now, home), "") << "objects of the game were left behind";
    EXPECT_EQ(now.tweens, home.tweens) << "tweens of the game run on";
    EXPECT_EQ(now.popups, home.popups);
    if (::testing::Test::HasFailure()) return;  // one moment's faults say enough
  }
  EXPECT_GT(pressed, 0);
  // After every Back, the level still plays to its win.
  StartLevel();
  EXPECT_EQ(Bot(driver_).Play(Goal::Win, kLongestLevel), "");
}

std::vector<Lane> AllLanes() {
  std::vector<Lane> lanes;
  for (int level = 1; level <= 7; ++level) {
    for (int lane = 0; lane < kLanes; ++lane) lanes.push_back({level, lane});
  }
  return lanes;
}

INSTANTIATE_TEST_SUITE_P(SevenGames, BackAnyTimeTest, ::testing::ValuesIn(AllLanes()), LaneName);

}  // namespace
}  // namespace playtest
