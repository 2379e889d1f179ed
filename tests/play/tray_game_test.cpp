// The offered trays in the real game, played by pointer: the girl's glance is honest, each set
// of presses scores and ends as it should (a score of 0 loses), and a second press while a
// choice is carried out counts for nothing.
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "game_test.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/fruit.h"
#include "minigames/level_config.h"
#include "minigames/mini_game2/mini_game2.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace playtest {
namespace {

using Tovima::Minigame::MiniGame2;
using Tovima::Minigame::MiniGameState;

// The longest wait for a choice to be asked, and from the last press to the result screen.
constexpr double kLongestWait = 10;
constexpr double kEndingSeconds = 20;
constexpr double kPanelSlideSeconds = 1;
// Sounds land on frames, and each step a finished one starts begins on the next update.
constexpr double kSlack = 4.0 / 60;

class TrayGameTest : public GameTest {
 protected:
  MiniGame2& Game() { return *MiniGame2::i; }

  void Start(const std::vector<std::string>& props) {
    Game().BeforeActivate(NewLevel([&](LevelConfig& config) {
      config.RandomItem = props.empty();
      AddProps(config, props);
    }));
    ears_.Clear();
  }

  bool WaitForChoice() {
    return WaitFor(kLongestWait, [this] {
      return MiniGame2::State == MiniGameState::Wait && Game().FruitsOnHand().size() >= 2;
    });
  }

  // Presses the button as soon as it can be reached (the panel slides in as the choice opens).
  void Press(const std::string& button) { GameTest::Press(button, kPanelSlideSeconds); }
};

TEST_F(TrayGameTest, SheAlwaysGlancesAtTheGoodFruit) {
  for (int level = 0; level < 4; ++level) {
    Start({});
    for (int turn = 0; turn < 3; ++turn) {
      ASSERT_TRUE(WaitForChoice());
      const auto& pair = Game().FruitsOnHand();
      EXPECT_NE(pair[0]->Quality(), pair[1]->Quality()) << "one good and one bad";
      const engine::Animator& girl = *Game().StandAnimController->animator;
      EXPECT_EQ(girl.GetBool("isLookLeft"), pair[0]->Quality());
      EXPECT_EQ(girl.GetBool("IsLookRight"), pair[1]->Quality());
      Press(pair[0]->Quality() ? "ChooseLeft" : "ChooseRight");
    }
    driver_.RunSeconds(kEndingSeconds);
    EXPECT_TRUE(driver_.OnTop("WinPopup"));
    EXPECT_EQ(Game().Result(), 3);
  }
}

struct Outcome {
  const char* name;
  std::vector<std::string> props;  // left, right for each of the three turns
  std::vector<const char*> presses;
  int result;
  const char* screen;
};

TEST_F(TrayGameTest, ThePressesScoreAndAScoreOfNothingLoses) {
  const Outcome cases[] = {
      {"all good",
       {"apple", "sock", "fish", "kiwi", "pear", "onion"},
       {"ChooseLeft", "ChooseRight", "ChooseLeft"},
       3,
       "WinPopup"},
      {"all bad",
       {"apple", "sock", "fish", "kiwi", "pear", "onion"},
       {"ChooseRight", "ChooseLeft", "ChooseRight"},
       0,
       "LosePopup"},
      // A sour fruit last wipes two good ones.
      {"sour last",
       {"apple", "sock", "fish", "kiwi", "lemon", "pear"},
       {"ChooseLeft", "ChooseRight", "ChooseLeft"},
       0,
       "LosePopup"},
      {"good after spicy",
       {"chili", "apple", "fish", "kiwi", "pear", "onion"},
       {"ChooseLeft", "ChooseLeft", "ChooseLeft"},
       1,
       "WinPopup"},
  };
  for (const Outcome& each : cases) {
    SCOPED_TRACE(each.name);
    Start(each.props);
    for (const char* press : each.presses) {
      ASSERT_TRUE(WaitForChoice());
      Press(press);
    }
    driver_.RunSeconds(kEndingSeconds);
    EXPECT_EQ(Game().Result(), each.result);
    EXPECT_TRUE(driver_.OnTop(each.screen));
    // Each press: the trays open with a pop, his answer 0.86 s later, hers 2.66 s after it.
    const std::vector<double> pops = ears_.Times({"Pop"});
    const std::vector<double> his = ears_.Times({"RightBoy", "LeftBoy"});
    const std::vector<double> hers = ears_.Times({"AwGirl", "HihiGirl"});
    ASSERT_EQ(pops.size(), 3u);
    ASSERT_EQ(his.size(), 3u);
    ASSERT_EQ(hers.size(), 3u);
    for (size_t turn = 0; turn < 3; ++turn) {
      EXPECT_NEAR(his[turn] - pops[turn], 0.86, kSlack);
      EXPECT_NEAR(hers[turn] - pops[turn], 2.66, kSlack);
    }
    Game().Deactivate();
  }
}

TEST_F(TrayGameTest, ASecondPressWhileTheChoiceIsCarriedOutCountsForNothing) {
  Start({"apple", "sock", "fish", "kiwi", "pear", "onion"});
  ASSERT_TRUE(WaitForChoice());
  Press("ChooseLeft");
  Press("ChooseRight");  // at once, within the choice
  driver_.RunSeconds(3);
  EXPECT_EQ(ears_.Count({"RightBoy", "LeftBoy"}), 1);
  EXPECT_EQ(ears_.Count({"RightBoy"}), 1);  // the left button's take
  ASSERT_TRUE(WaitForChoice());             // the next turn takes a press again
}

TEST_F(TrayGameTest, LeavingMidTurnLeavesNothingBehindAndTheNextPlayStartsClean) {
  Start({"apple", "sock", "fish", "kiwi", "pear", "onion"});
  ASSERT_TRUE(WaitForChoice());  // she is glancing now
  Press("Back");
  driver_.RunSeconds(1);
  ears_.Clear();
  Game().StandAnimController->animator->SetBool("isLookLeft", false);
  driver_.RunSeconds(kEndingSeconds);
  EXPECT_TRUE(driver_.OnTop("MainPopup"));
  EXPECT_TRUE(ears_.Empty());
  EXPECT_FALSE(Game().Activated());
  EXPECT_FALSE(Game().StandAnimController->animator->GetBool("isLookLeft"));

  Start({"apple", "sock", "fish", "kiwi", "pear", "onion"});
  EXPECT_EQ(Game().Result(), 0);
  EXPECT_EQ(Game().TurnsLeft(), 3);
  ASSERT_TRUE(WaitForChoice());
}

}  // namespace
}  // namespace playtest
