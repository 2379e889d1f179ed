// The needle-and-blender game in the real game, started by its kind through the minigame
// controller and played by pointer: the player drags the turn's two fruits onto her two places,
// she takes the one on the needle's side, the blend takes the landed fruits' colours and she
// drinks it with the ending its score gives; the drop band's rules hold; and stopping the game
// at any moment leaves nothing behind (while the tweens of others run on).
#include "blender_game_test.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "minigames/player_choose_mini_game/player_choose_mini_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace playtest {
namespace {

using Tovima::Minigame::MiniGameState;
using Tovima::Minigame::PlayerChooseMiniGame;

constexpr double kLongestWait = 12;
constexpr double kSideMoveSeconds = 0.6;
// From the last landing: blend, pour, the drink with its voice, and the view down on the table.
constexpr double kEndingSeconds = 20;
constexpr double kQuiet = 25;
// Screen pixels either side of her middle, and below the band, where a fruit is let go.
constexpr float kBeside = 80;
constexpr float kBelowBand = 40;
const engine::Vec2 kEndViewAt{-6, 6};

class PlayerChooseGameTest : public BlenderGameTest<PlayerChooseMiniGame> {
 protected:
  PlayerChooseGameTest() : BlenderGameTest(kLongestWait) {}

  // Until the table is up with the turn's two fruits and the needle has come to rest.
  bool WaitForDrag() {
    if (!WaitFor(kLongestWait, [this] {
          return PlayerChooseMiniGame::State == MiniGameState::Wait && Game().Fruits().size() >= 2;
        })) {
      return false;
    }
    driver_.RunSeconds(PlayerChooseMiniGame::kNeedleSeconds);
    return true;
  }

  engine::Vec2 ScreenOf(const engine::Vec3& world) {
    const engine::Vec3 at = Game().OwnCamera()->WorldToScreenPoint(world);
    return {at.x, at.y};
  }

  // Grabs a fruit by its middle and lets it go at a screen point; `release` false keeps holding.
  void Drag(const Fruit& fruit, const engine::Vec2& to, bool release = true) {
    const auto& box = *fruit.Owner().GetComponent<engine::BoxCollider>();
    DragPixels(ScreenOf(fruit.GetTransform().TransformPoint(box.center)), to, release);
  }
  // A point in the band, on her right or left.
  engine::Vec2 InBand(bool right) {
    const float y = (Game().BandTop().y + Game().BandBottom().y) / 2;
    return {Game().BandTop().x + (right ? kBeside : -kBeside), y};
  }
  void Place(const Fruit& fruit, bool right) {
    Drag(fruit, InBand(right));
    driver_.RunSeconds(kSideMoveSeconds);
  }
  Fruit& Good() { return *FindFruit(true); }
  Fruit& Bad() { return *FindFruit(false); }
  Fruit* FindFruit(bool good) {
    for (const engine::Handle<Fruit>& fruit : Game().Fruits()) {
      if (fruit && fruit->Quality() == good) return fruit.TryGet();
    }
    return nullptr;
  }

  // Plays a turn: the good fruit on the needle's side or on the other; answers the one she
  // should take.
  Fruit* PlayTurn(bool goodWhereSheTakes) {
    if (!WaitForDrag()) return nullptr;
    const bool needle = Game().CharaterChose();
    Fruit& good = Good();
    Fruit& bad = Bad();
    Place(good, goodWhereSheTakes == needle);
    Place(bad, goodWhereSheTakes != needle);
    return goodWhereSheTakes ? &good : &bad;
  }

  std::vector<const engine::GameObject*> Parts() override {
    return {&Game().Owner(),
            Game().plane.TryGet(),
            Game().needle.TryGet(),
            Game().blenderTranfrom.TryGet(),
            &Game().mainAnimationController->Owner(),
            &Game().OwnCamera()->Owner()};
  }
};

struct Drinking {
  const char* name;
  bool goodWhereSheTakes;
  int result;
  const char* ending;  // the state her drink ends in
  const char* voice;
};

TEST_F(PlayerChooseGameTest, SheTakesTheFruitOnTheNeedlesSideAndDrinksTheBlend) {
  const std::vector<std::string> props = {"apple", "sock", "fish", "kiwi", "onion", "pear"};
  const Drinking cases[] = {
      {"every good fruit where she takes", true, 3, "EndVeryGood", "HahaGirl"},
      {"every bad fruit where she takes", false, 0, "EndVeryBad", "CryGirl"},
  };
  for (const Drinking& each : cases) {
    SCOPED_TRACE(each.name);
    Start(props);
    std::vector<const Fruit*> taken;
    for (size_t turn = 0; turn < 3; ++turn) {
      const Fruit* fruit = PlayTurn(each.goodWhereSheTakes);
      ASSERT_NE(fruit, nullptr);
      taken.push_back(fruit);
      ASSERT_TRUE(WaitForLanded(turn + 1));
      EXPECT_EQ(Game().FruitChose()[turn].TryGet(), fruit);
    }
    EXPECT_EQ(Game().Result(), each.result);
    ASSERT_EQ(Game().Colors().size(), 3u);
    for (size_t turn = 0; turn < 3; ++turn) {
      EXPECT_EQ(Game().Colors()[turn].r, taken[turn]->Color().r) << "turn " << turn;
      EXPECT_EQ(Game().Colors()[turn].g, taken[turn]->Color().g) << "turn " << turn;
    }

    const std::vector<std::string> acting =
        Acting(*Game().mainAnimationController->animator, kEndingSeconds);
    const auto drank = std::find(acting.begin(), acting.end(), "Drink");
    ASSERT_NE(drank, acting.end());
    EXPECT_NE(std::find(drank, acting.end(), each.ending), acting.end());
    EXPECT_TRUE(ears_.Heard(each.voice));
    // Her hand took the cup, which is gone with the drink; the camera looks down on the table.
    EXPECT_EQ(Game().Cup(), nullptr);
    const engine::Vec3 view = Game().OwnCamera()->GetTransform().Position();
    EXPECT_NEAR(view.x, kEndViewAt.x, 1e-3);
    EXPECT_NEAR(view.y, kEndViewAt.y, 1e-3);
    EXPECT_TRUE(driver_.OnTop("PlayerChoosePopup"));
    Game().Deactivate();
  }
}

TEST_F(PlayerChooseGameTest, EveryDrawnTurnLaysOneGoodAndOneBadFruitReadyToDrag) {
  Start({});
  for (size_t turn = 0; turn < 3; ++turn) {
    ASSERT_TRUE(WaitForDrag());
    ASSERT_EQ(Game().Fruits().size(), 2u);
    Fruit& left = *Game().Fruits()[0];
    Fruit& right = *Game().Fruits()[1];
    EXPECT_NE(left.Quality(), right.Quality());
    EXPECT_FALSE(left.OriginPos());
    EXPECT_TRUE(right.OriginPos());
    for (Fruit* fruit : {&left, &right}) {
      EXPECT_FALSE(fruit->PlayerChose());
      EXPECT_TRUE(fruit->Owner().CompareTag("Fruit"));
      EXPECT_LT(glm::distance(fruit->GetTransform().Position(), fruit->OrgPos()), 1e-4f);
    }
    Place(left, false);
    Place(right, true);
    ASSERT_TRUE(WaitForLanded(turn + 1));
  }
}

TEST_F(PlayerChooseGameTest, TheBandSendsFruitsBackAndWaitsForBothSides) {
  Start({"apple", "sock", "fish", "kiwi", "onion", "pear"});
  ASSERT_TRUE(WaitForDrag());
  Fruit& apple = *Game().Fruits()[0];
  Fruit& sock = *Game().Fruits()[1];

  // Let go below the band, it goes back to where it waited.
  Drag(apple, {InBand(false).x, Game().BandBottom().y - kBelowBand});
  EXPECT_FALSE(apple.PlayerChose());
  EXPECT_LT(glm::distance(apple.GetTransform().Position(), apple.OrgPos()), 1e-4f);

  // A second fruit on the side the first holds sends the first back.
  Place(apple, false);
  ASSERT_TRUE(apple.PlayerChose());
  Place(sock, false);
  EXPECT_FALSE(apple.PlayerChose());
  EXPECT_LT(glm::distance(apple.GetTransform().Position(), apple.OrgPos()), 1e-4f);
  EXPECT_TRUE(sock.PlayerChose());
  EXPECT_EQ(PlayerChooseMiniGame::State, MiniGameState::Wait);

  // A placed fruit moved to the other side stays placed and leaves the turn waiting; with one
  // fruit on each side, she chooses.
  Place(sock, true);
  EXPECT_TRUE(sock.PlayerChose());
  EXPECT_TRUE(sock.ChosePos());
  EXPECT_EQ(PlayerChooseMiniGame::State, MiniGameState::Wait);
  Place(apple, false);
  EXPECT_EQ(PlayerChooseMiniGame::State, MiniGameState::Load);
  ASSERT_TRUE(WaitForLanded(1));
  EXPECT_EQ(Game().FruitChose()[0]->ChosePos(), Game().CharaterChose());
}

struct Moment {
  const char* name;
  std::function<void()> reach;
};

TEST_F(PlayerChooseGameTest, StoppingAtAnyMomentLeavesNothingBehindButOthersTweens) {
  const std::vector<std::string> props = {"apple", "sock", "fish", "kiwi", "onion", "pear"};
  const Moment moments[] = {
      {"the table rising", [this] { driver_.RunSeconds(0.5); }},
      {"a fruit held",
       [this] {
         ASSERT_TRUE(WaitForDrag());
         Drag(Good(), InBand(true), false);
       }},
      {"before her choice",
       [this] {
         PlayTurn(true);
         driver_.RunSeconds(0.2);
       }},
      {"the table sinking",
       [this] {
         PlayTurn(false);
         driver_.RunSeconds(2);
       }},
      {"her drink",
       [this] {
         for (size_t turn = 0; turn < 3; ++turn) {
           PlayTurn(false);
           ASSERT_TRUE(WaitForLanded(turn + 1));
         }
         driver_.RunSeconds(8);
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    Start(props);
    moment.reach();
    StopAndExpectStill(kQuiet, [this] {
      driver_.Up();
      EXPECT_EQ(Game().Dragged(), nullptr);
    });
  }
  // The next play starts afresh.
  Start(props);
  EXPECT_EQ(Game().TurnsLeft(), 3);
  EXPECT_EQ(Game().Result(), 0);
  EXPECT_EQ(PlayerChooseMiniGame::State, MiniGameState::Load);
  ASSERT_TRUE(WaitForDrag());
  EXPECT_EQ(Game().Fruits().size(), 2u);
}

}  // namespace
}  // namespace playtest
