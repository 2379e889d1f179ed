// The blindfolded fruit pick in the real game: the deals, the score and the ending each taken
// fruit leads to, and leaving a level half played. The girl's pick is random, so the scoring
// cases hand her takes to the game directly and watch what the game makes of them.
#include "engine/scene/world.h"
#include "foundation/popups/base_popup_controller.h"
#include "game_test.h"
#include "minigames/kit/emoji_bar.h"
#include "minigames/kit/fruit.h"
#include "minigames/level_config.h"
#include "minigames/mini_game1/mini_game1.h"
#include "playtest/driver.h"
#include "screens/heads_up/mini_game1_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace playtest {
namespace {

using Tovima::Minigame::MiniGame1;

// A thrown fruit lands and the next turn starts.
constexpr double kTurnSeconds = 2.5;
// From the last landing to the result screen.
constexpr double kEndingSeconds = 14;
constexpr const char* kWinScreen = "WinPopup";

class CardGameTest : public GameTest {
 protected:
  void SetUp() override {
    driver_.Launch();
    driver_.RunSeconds(kLevelOneUp);  // a new install is in level 1 by now
  }

  MiniGame1& Game() { return *MiniGame1::i; }

  // Starts the game afresh on a level of these props (or a random deal).
  void Restart(const std::vector<std::string>& props, bool random = false) {
    Game().Deactivate();
    Game().BeforeActivate(NewLevel([&](LevelConfig& config) {
      config.RandomItem = random;
      AddProps(config, props);
    }));
    driver_.RunFrames(1);
    ears_.Clear();
  }

  // The girl takes the first fruit of each pair, turn by turn.
  void TakeFirstOfEachPair() {
    for (size_t turn = 0; turn < 3; ++turn) {
      Fruit& taken = *Game().Fruits()[2 * turn];
      Fruit& other = *Game().Fruits()[2 * turn + 1];
      Game().TakeToBlender(taken, other, MiniGame1::kTakenFirstSide);
      driver_.RunSeconds(kTurnSeconds);
    }
  }

  bool Played(const std::string& clip) const { return ears_.Heard(clip); }
};

TEST_F(CardGameTest, ARandomDealHoldsFourOfEachAndTwoOfEachAmongTheFirstFour) {
  for (int deal = 0; deal < 25; ++deal) {
    Restart({}, true);
    const auto& fruits = Game().Fruits();
    ASSERT_EQ(fruits.size(), 8u);
    const auto good = [&fruits](std::ptrdiff_t from, std::ptrdiff_t to) {
      return std::count_if(fruits.begin() + from, fruits.begin() + to,
                           [](const auto& fruit) { return fruit->Quality(); });
    };
    EXPECT_EQ(good(0, 8), 4) << "deal " << deal;
    EXPECT_EQ(good(0, 4), 2) << "deal " << deal;
  }
}

struct ScoringCase {
  const char* name;
  std::vector<std::string> props;  // taken, other; taken, other; taken, other
  int result;
  AnimResult ending;
  int meter;  // the mood meter's step at the end: it starts at 2 and rests at 0 at the bottom
  const char* partnerVoice;
};

TEST_F(CardGameTest, EachTakeScoresAndTheEndingFollowsFromThem) {
  const ScoringCase cases[] = {
      {"three good",
       {"apple", "sock", "banana", "sock", "kiwi", "sock"},
       3,
       AnimResult::VeryGood,
       5,
       "CryBoy"},
      {"one good",
       {"apple", "kiwi", "onion", "kiwi", "garlic", "kiwi"},
       1,
       AnimResult::Bad,
       1,
       "YeahBoy"},
      {"all bad",
       {"sock", "apple", "fish", "apple", "onion", "apple"},
       0,
       AnimResult::VeryBad,
       0,
       "HahaBoy"},
      // A sour fruit last wipes the score of two good ones, and the level is still won.
      {"sour last",
       {"apple", "sock", "banana", "sock", "lemon", "sock"},
       0,
       AnimResult::Sour,
       0,
       "HahaBoy"},
      // Spicy wins over sour; after either, good fruit no longer lifts the meter.
      {"spicy and sour",
       {"chili", "sock", "lemon", "sock", "apple", "sock"},
       1,
       AnimResult::Spicy,
       0,
       "YeahBoy"},
  };
  for (const ScoringCase& each : cases) {
    SCOPED_TRACE(each.name);
    Restart(each.props);
    TakeFirstOfEachPair();
    EXPECT_EQ(Game().Result(), each.result);
    EXPECT_EQ(Game().EndResult(), each.ending);
    EXPECT_EQ(Game().emojiBar->Status(), each.meter);
    driver_.RunSeconds(kEndingSeconds);
    EXPECT_TRUE(Played(each.partnerVoice));
    EXPECT_TRUE(driver_.OnTop(kWinScreen));
  }
}

TEST_F(CardGameTest, TheJuiceIsThePlainAverageOfTheThreeFruits) {
  Restart({"apple", "sock", "strawberry", "sock", "grapes", "sock"});
  std::vector<engine::Color> colours;
  for (size_t turn = 0; turn < 3; ++turn) colours.push_back(Game().Fruits()[2 * turn]->Color());
  TakeFirstOfEachPair();
  const engine::Color juice = Game().GetColor();
  EXPECT_NEAR(juice.r, (colours[0].r + colours[1].r + colours[2].r) / 3, 1e-5);
  EXPECT_NEAR(juice.b, (colours[0].b + colours[1].b + colours[2].b) / 3, 1e-5);
  EXPECT_NEAR(juice.a, 1, 1e-5);
}

TEST_F(CardGameTest, LeavingDuringTheEndingLeavesNothingBehind) {
  Restart({"apple", "sock", "banana", "sock", "kiwi", "sock"});
  TakeFirstOfEachPair();
  driver_.RunSeconds(3);  // blending and pouring
  Tovima::UI::Popups::PopupController::Instance()
      .GetPopup<Tovima::UI::Popups::MiniGame1Popup>()
      .OnBack();
  driver_.RunSeconds(kEndingSeconds);
  EXPECT_TRUE(driver_.OnTop("MainPopup"));
  EXPECT_FALSE(Game().Activated());
  EXPECT_FALSE(Played("Win"));
  for (const auto& fruit : Game().Fruits()) EXPECT_TRUE(fruit.IsEmpty());
}

}  // namespace
}  // namespace playtest
