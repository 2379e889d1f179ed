// A new install's first level, played by pointer alone as a player would: the game leads from
// the loading screen into level 1, three turns of two cards, the drink and both reactions, and
// the win screen; then the pay and the save are what the next launch finds.
#include "ears.h"
#include "engine/storage/pref_store.h"
#include "minigames/mini_game1/mini_game1.h"
#include "play_kit.h"
#include "playtest/bot.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace playtest {
namespace {

constexpr double kStartsWithin = 5;
constexpr double kLongestLevel = 90;
// Sounds land on frames, and a step that a finished move starts begins on the next update, so
// a chain of steps may run a few frames behind its plan.
constexpr double kSlack = 4.0 / 60;

TEST(LevelOne, ANewPlayerPlaysItByPointerToTheWinScreenAndTheWinIsKept) {
  const auto data = NewFolder("level-one");
  Options options;
  options.data = data;
  {
    Ears ears;
    Driver driver(options, false);
    driver.Launch();
    // Nobody touches anything until the level is there.
    while (!driver.OnTop("MiniGame1Popup") && driver.Time() < kStartsWithin) driver.RunFrames(1);
    ASSERT_TRUE(driver.OnTop("MiniGame1Popup"));
    ASSERT_EQ(Bot(driver).Play(Goal::Win, kLongestLevel), "");

    // Each turn: two picks, the boy asks 1.2 s after the second, she answers 2.6 s later,
    // and he reacts to her take 2.3 s after that.
    const std::vector<double> pops = ears.Times({"Pop"});
    const std::vector<double> asks = ears.Times({"LeftOrRightBoy"});
    ASSERT_EQ(pops.size(), 6u);
    ASSERT_EQ(asks.size(), 3u);
    for (size_t turn = 0; turn < 3; ++turn) {
      SCOPED_TRACE(turn);
      EXPECT_NEAR(asks[turn] - pops[2 * turn + 1], 1.2, kSlack);
      const double answer = ears.FirstFrom(asks[turn], {"LeftGirl", "RightGirl"});
      EXPECT_NEAR(answer - asks[turn], 2.6, kSlack);
      const double reaction = ears.FirstFrom(answer, {"AwBoy", "HihiBoy"});
      EXPECT_GT(reaction - answer, 2.2);
      EXPECT_LT(reaction - answer, 2.6);
    }
    // The ending, from the blender's sound: the pour 2.5 s later, the drink 5 s after that,
    // his reaction a second later and the win 5 s after the drink.
    const double blend = ears.Times({"Blending"}).at(0);
    EXPECT_NEAR(ears.Times({"Pouring"}).at(0) - blend, 2.5, kSlack);
    const double drink = ears.Times({"Drink"}).at(0);
    EXPECT_NEAR(drink - blend, 7.5, kSlack);
    const double end_voice = ears.FirstFrom(drink, {"HahaBoy", "YeahBoy", "OhNoBoy", "CryBoy"});
    EXPECT_NEAR(end_voice - drink, 1.0, kSlack);
    EXPECT_NEAR(ears.Times({"Win"}).at(0) - drink, 5.0, kSlack);

    // The pay: the level's coins, the next level, a tenth of the chest.
    engine::PrefStore& saved = engine::PrefStore::Current();
    EXPECT_EQ(saved.GetInt("TOTAL_COIN", 0), 100);
    EXPECT_EQ(saved.GetInt("CURRENT_LEVEL", 0), 2);
    EXPECT_EQ(saved.GetInt("CHEST_WIN", 0), 10);
    EXPECT_EQ(saved.GetInt("IS_START_LV1", 0), 1);
  }
  // The next launch finds the win and stays at home, showing it.
  Driver again(options, false);
  again.Launch();
  again.RunSeconds(2.5);
  EXPECT_TRUE(again.OnTop("MainPopup"));
  const auto texts = again.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "LEVEL 2"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "100"), texts.end());
  std::filesystem::remove_all(data);
}

// Her hand takes the cup by its trigger, however coarse or fine the frames: a missed cup would
// still stand on the counter when the win screen shows.
TEST(LevelOne, HerHandTakesTheCupAtTwentyAndAtOneHundredFortyFourFramesASecond) {
  for (const int fps : {20, 144}) {
    SCOPED_TRACE(fps);
    Options options;
    options.fps = fps;
    Driver driver(options, false);
    driver.Launch();
    while (!driver.OnTop("MiniGame1Popup") && driver.Time() < kStartsWithin) driver.RunFrames(1);
    const auto* game = Tovima::Minigame::MiniGame1::i.TryGet();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->Owner().FindDescendant("cup"), nullptr);  // it stands there to start with
    ASSERT_EQ(Bot(driver).Play(Goal::Win, kLongestLevel), "");
    EXPECT_EQ(game->Owner().FindDescendant("cup"), nullptr);
  }
}

}  // namespace
}  // namespace playtest
