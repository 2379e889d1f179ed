// The blender game in which the player picks for her, in the real game, started by its kind
// through the minigame controller and played by pointer: each press sends that side's fruit to
// the blender, a turn always lays one good and one bad fruit, the blend and the cup take the
// landed fruits' colours, a second press takes no second fruit, and stopping the game at any
// moment leaves nothing behind (while the tweens of others run on).
#include "minigames/player_drink_game/player_drink_game.h"
#include "blender_game_test.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/kit/blender_anim.h"
#include "minigames/kit/cup_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace playtest {
namespace {

using Tovima::Minigame::MiniGameState;
using Tovima::Minigame::PlayerDrinkGame;

constexpr double kLongestWait = 10;
constexpr double kPanelSlideSeconds = 1;
// From the last landing: the blend, the pour and the camera's move down on the table.
constexpr double kEndingSeconds = 10;
constexpr double kQuiet = 20;
const engine::Vec2 kEndViewAt{-6, 6};

bool SameColour(const engine::Color& a, const engine::Color& b) {
  constexpr float kClose = 1e-4f;
  return std::abs(a.r - b.r) < kClose && std::abs(a.g - b.g) < kClose &&
         std::abs(a.b - b.b) < kClose && std::abs(a.a - b.a) < kClose;
}

class PlayerDrinkGameTest : public BlenderGameTest<PlayerDrinkGame> {
 protected:
  PlayerDrinkGameTest() : BlenderGameTest(kLongestWait) {}

  // Until the pair lies on the table and a choice button can be pressed.
  bool WaitForChoice() {
    return WaitFor(kLongestWait, [this] {
      return PlayerDrinkGame::State == MiniGameState::Wait && IsUsable(driver_, "ChooseLeft");
    });
  }

  void Press(const std::string& button) { GameTest::Press(button, kPanelSlideSeconds); }

  // The fruit a press of the button takes: the one laid on that side.
  Fruit* OnSide(bool right) {
    for (const engine::Handle<Fruit>& fruit : Game().Fruits()) {
      if (fruit && fruit->ChosePos() == right) return fruit.TryGet();
    }
    return nullptr;
  }

  // Plays a turn by pressing one side; answers the fruit sent.
  Fruit* PlayTurn(bool right) {
    if (!WaitForChoice()) return nullptr;
    Fruit* taken = OnSide(right);
    Press(right ? "ChooseRight" : "ChooseLeft");
    return taken;
  }
};

struct Picks {
  const char* name;
  std::vector<std::string> props;  // left, right for each of the three turns
  std::vector<bool> right;         // the side pressed each turn
  int result;
};

TEST_F(PlayerDrinkGameTest, EachPressSendsThatSidesFruitAndTheBlendTakesTheLandedColours) {
  const Picks cases[] = {
      {"good, bad, bad",
       {"apple", "sock", "fish", "kiwi", "pear", "lemon"},
       {false, false, true},
       1},
      {"all good", {"apple", "sock", "fish", "kiwi", "lemon", "pear"}, {false, true, true}, 3},
  };
  for (const Picks& each : cases) {
    SCOPED_TRACE(each.name);
    Start(each.props);
    std::vector<Fruit*> sent;
    for (size_t turn = 0; turn < each.right.size(); ++turn) {
      Fruit* taken = PlayTurn(each.right[turn]);
      ASSERT_NE(taken, nullptr);
      sent.push_back(taken);
      ASSERT_TRUE(WaitForLanded(turn + 1));
      EXPECT_EQ(Game().FruitChose()[turn].TryGet(), taken);
    }
    EXPECT_EQ(Game().Result(), each.result);
    engine::Color sum{0, 0, 0, 0};
    ASSERT_EQ(Game().Colors().size(), sent.size());
    for (size_t turn = 0; turn < sent.size(); ++turn) {
      const engine::Color& colour = sent[turn]->Color();
      EXPECT_TRUE(SameColour(Game().Colors()[turn], colour)) << "turn " << turn;
      sum = {sum.r + colour.r, sum.g + colour.g, sum.b + colour.b, sum.a + colour.a};
    }
    const engine::Color mean{sum.r / 3, sum.g / 3, sum.b / 3, sum.a / 3};
    EXPECT_TRUE(SameColour(Game().WaterColor(), mean));

    driver_.RunSeconds(kEndingSeconds);
    // The jar and the cup show the blend, and the camera looks down on the table.
    const BlenderAnim& blender = *Game().blenderTranfrom->GetComponentInChildren<BlenderAnim>();
    EXPECT_TRUE(SameColour(blender._juices->tint, mean));
    ASSERT_NE(Game().Cup(), nullptr);
    const CupAnimation& cup = *Game().Cup()->GetComponent<CupAnimation>();
    EXPECT_TRUE(SameColour(cup.juices->tint, mean));
    const engine::Vec3 view = Game().OwnCamera()->GetTransform().Position();
    EXPECT_NEAR(view.x, kEndViewAt.x, 1e-3);
    EXPECT_NEAR(view.y, kEndViewAt.y, 1e-3);
    // There is no result screen: the game's layer stays up until it is stopped.
    EXPECT_TRUE(driver_.OnTop("PlayerDrinkPopup"));
    Game().Deactivate();
  }
}

TEST_F(PlayerDrinkGameTest, EveryDrawnTurnLaysOneGoodAndOneBadFruitOnTheTwoSides) {
  for (int level = 0; level < 2; ++level) {
    Start({});
    for (size_t turn = 0; turn < 3; ++turn) {
      ASSERT_TRUE(WaitForChoice());
      Fruit* left = OnSide(false);
      Fruit* right = OnSide(true);
      ASSERT_NE(left, nullptr);
      ASSERT_NE(right, nullptr);
      EXPECT_NE(left->Quality(), right->Quality());
      // The draw of the turn says on which side the good one lies.
      EXPECT_EQ(right->Quality(), Game().Temp());
      EXPECT_LT(glm::distance(left->GetTransform().Position(),
                              Game().choseLeft->GetTransform().Position()),
                1e-4f);
      Press(turn % 2 ? "ChooseRight" : "ChooseLeft");
      ASSERT_TRUE(WaitForLanded(turn + 1));
    }
    Game().Deactivate();
  }
}

TEST_F(PlayerDrinkGameTest, ASecondPressWhileTheChoiceIsCarriedOutTakesNoSecondFruit) {
  Start({"apple", "sock", "fish", "kiwi", "pear", "lemon"});
  PlayTurn(false);
  Press("ChooseRight");  // at once, while the buttons slide away
  ASSERT_TRUE(WaitForLanded(1));
  driver_.RunSeconds(kPanelSlideSeconds);
  EXPECT_EQ(Game().FruitChose().size(), 1u);
  EXPECT_EQ(Game().TurnsLeft(), 2);
  EXPECT_TRUE(WaitForChoice());  // the next turn takes a press again
}

struct Moment {
  const char* name;
  std::function<void()> reach;
};

TEST_F(PlayerDrinkGameTest, StoppingAtAnyMomentLeavesNothingBehindButOthersTweens) {
  const std::vector<std::string> props = {"apple", "sock", "fish", "kiwi", "pear", "lemon"};
  const Moment moments[] = {
      {"the table rising", [this] { driver_.RunSeconds(2.5); }},
      {"before the buttons come", [this] { driver_.RunSeconds(3.5); }},
      {"the choice open", [this] { ASSERT_TRUE(WaitForChoice()); }},
      {"a fruit flying",
       [this] {
         PlayTurn(true);
         driver_.RunSeconds(4);
       }},
      {"the pour",
       [this] {
         for (size_t turn = 0; turn < 3; ++turn) {
           PlayTurn(false);
           ASSERT_TRUE(WaitForLanded(turn + 1));
         }
         driver_.RunSeconds(3);
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    Start(props);
    moment.reach();
    StopAndExpectStill(kQuiet);
  }
  // The next play starts afresh.
  Start(props);
  EXPECT_EQ(Game().TurnsLeft(), 3);
  EXPECT_EQ(Game().Result(), 0);
  EXPECT_TRUE(Game().FruitChose().empty());
  ASSERT_TRUE(WaitForChoice());
  EXPECT_EQ(Game().Fruits().size(), 2u);
}

}  // namespace
}  // namespace playtest
