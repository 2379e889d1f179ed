// The blender game in which the player picks for her, in the real game, started by its kind
// through the minigame controller and played by pointer: each press sends that side's fruit to
// the blender, a turn always lays one good and one bad fruit, the blend and the cup take the
// landed fruits' colours, a second press takes no second fruit, and stopping the game at any
// moment leaves nothing behind (while the tweens of others run on).
#include "minigames/player_drink_game/player_drink_game.h"
#include "content/game_runtime.h"
#include "content/prop_pool.h"
#include "ears.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "foundation/startup/mini_game_controller.h"
#include "minigames/kit/blender_anim.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/cup_animation.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"
#include "minigames/level_config.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace playtest {
namespace {

using Tovima::GameManagers::MiniGameController;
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

class PlayerDrinkGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_.Set("IS_START_LV1", "1");
    driver_.Launch();
    driver_.RunSeconds(2);
  }

  engine::World& World() { return driver_.Runtime().World(); }
  PlayerDrinkGame& Game() { return *PlayerDrinkGame::i; }

  // A level of the game's kind with its own pairs, left then right (none: drawn at random).
  void Start(const std::vector<std::string>& props) {
    engine::GameObject& level = World().Spawn("TestLevel", nullptr, [&](engine::GameObject& made) {
      auto& config = made.AddComponent<LevelConfig>();
      config.MiniGameType = PlayerDrinkGame::kOwnType;
      config.RandomItem = props.empty();
      for (const std::string& id : props) {
        config.AllItem.push_back(content::PropTemplate(id, "test", "props"));
      }
    });
    World().FindObjectOfType<MiniGameController>()->PlayMiniGame(
        *level.GetComponent<LevelConfig>());
    ears_.Clear();
  }

  // Until the pair lies on the table and a choice button can be pressed.
  bool WaitForChoice() {
    const double deadline = driver_.Time() + kLongestWait;
    while (PlayerDrinkGame::State != MiniGameState::Wait || !Usable("ChooseLeft")) {
      if (driver_.Time() > deadline) return false;
      driver_.RunFrames(1);
    }
    return true;
  }

  const Control* Usable(const std::string& name) {
    controls_ = driver_.UsableControls();
    for (const Control& control : controls_) {
      if (control.name == name) return &control;
    }
    return nullptr;
  }

  void Press(const std::string& button) {
    const double deadline = driver_.Time() + kPanelSlideSeconds;
    while (driver_.Time() <= deadline) {
      if (const Control* control = Usable(button)) {
        driver_.TapAt(control->screen);
        return;
      }
      driver_.RunFrames(1);
    }
    ADD_FAILURE() << "no usable " << button;
  }

  // The fruit a press of the button takes: the one laid on that side.
  Fruit* OnSide(bool right) {
    for (const engine::Handle<Fruit>& fruit : Game().Fruits()) {
      if (fruit && fruit->ChosePos() == right) return fruit.TryGet();
    }
    return nullptr;
  }

  bool WaitForLanded(size_t count) {
    const double deadline = driver_.Time() + kLongestWait;
    while (Game().FruitChose().size() < count) {
      if (driver_.Time() > deadline) return false;
      driver_.RunFrames(1);
    }
    return true;
  }

  // Plays a turn by pressing one side; answers the fruit sent.
  Fruit* PlayTurn(bool right) {
    if (!WaitForChoice()) return nullptr;
    Fruit* taken = OnSide(right);
    Press(right ? "ChooseRight" : "ChooseLeft");
    return taken;
  }

  // Where the game's moving parts stand, to see that nothing of a stopped game moves on.
  std::vector<engine::Vec3> Poses() {
    std::vector<engine::Vec3> poses;
    for (const engine::GameObject* part : Parts()) poses.push_back(part->GetTransform().Position());
    return poses;
  }
  std::vector<const engine::GameObject*> Parts() {
    return {&Game().Owner(), Game().plane.TryGet(), Game().blenderTranfrom.TryGet(),
            &Game().mainAnimationController->Owner(), &Game().OwnCamera()->Owner()};
  }
  // Fruits of the game's levels, hidden or not: below the game or in the asset pool.
  size_t FruitsLeft() {
    return Game().Owner().GetComponentsInChildren<Fruit>(true).size() +
           Tovima::Assets::GameAssets::i->Owner().GetComponentsInChildren<Fruit>(true).size();
  }

  Driver driver_{Options{}, false};
  Ears ears_;
  std::vector<Control> controls_;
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
    bool othersRan = false;
    engine::tween::DelayedCall(1, [&othersRan] { othersRan = true; });
    ears_.Clear();

    Game().Deactivate();
    EXPECT_FALSE(Game().Activated());
    EXPECT_TRUE(driver_.OnTop("MainPopup"));
    // Nothing the game drives has a step pending, so nothing of it moves on.
    const engine::TweenManager& tweens = World().Tweens();
    for (const engine::GameObject* part : Parts()) {
      EXPECT_FALSE(tweens.IsTweening(static_cast<const engine::Tracked*>(part))) << part->Name();
    }
    EXPECT_FALSE(
        tweens.IsTweening(static_cast<const engine::Tracked*>(&*Game().mainAnimationController)));
    const std::vector<engine::Vec3> stopped = Poses();
    const MiniGameState state = PlayerDrinkGame::State;
    driver_.RunSeconds(kQuiet);
    EXPECT_TRUE(othersRan);
    EXPECT_TRUE(ears_.Empty()) << ears_.First();
    EXPECT_EQ(Poses(), stopped);
    EXPECT_EQ(PlayerDrinkGame::State, state);
    EXPECT_EQ(FruitsLeft(), 0u);
    EXPECT_FALSE(Game().mainAnimationController->Owner().ActiveInHierarchy());
    EXPECT_FALSE(Game().OwnCamera()->Enabled());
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
