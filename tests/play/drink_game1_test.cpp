// The blindfolded yes-or-no drink in the real game, played by pointer through its own camera:
// every answer to every kind of drink plays its timeline of voices and acting and ends in the
// win screen with the right result; the band takes a drink by its height only; and leaving at
// any moment leaves nothing behind for the next play.
#include "minigames/drink_game1/drink_game1.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "foundation/popups/base_popup_controller.h"
#include "game_test.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/emoji_generation.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"
#include "minigames/level_config.h"
#include "playtest/driver.h"
#include "screens/heads_up/drink_game1_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace playtest {
namespace {

using Tovima::Minigame::DrinkGame1;
using Tovima::Minigame::MiniGameState;

constexpr double kLongestWait = 10;
constexpr double kEndingSeconds = 18;
// Sounds of a timeline come within two frames of their time.
constexpr double kOnTime = 2.5 / 60;
// A needle is drawn afresh at every start: enough starts to draw either answer.
constexpr int kStartsForAnAnswer = 40;
// The drink is grabbed this high above its foot.
constexpr float kDrinkMiddle = 0.15f;

class DrinkGame1Test : public GameTest {
 protected:
  DrinkGame1& Game() { return *DrinkGame1::i; }
  const engine::Animator& Girl() { return *Game().WomenAnimationController->animator; }

  // Starts a level with the drinks for the right and the left spot (none: drawn at random).
  void Start(const std::vector<std::string>& props) {
    Game().BeforeActivate(NewLevel([&](LevelConfig& config) {
      config.RandomItem = props.empty();
      AddProps(config, props);
    }));
  }

  bool WaitForDrag() {
    return WaitFor(kLongestWait, [this] {
      return DrinkGame1::State == MiniGameState::Wait && Game().Fruits().size() >= 2;
    });
  }

  // Starts the level until the needle has drawn the answer wanted.
  bool StartWithAnswer(const std::vector<std::string>& props, bool accepts) {
    for (int start = 0; start < kStartsForAnAnswer; ++start) {
      Start(props);
      if (!WaitForDrag()) return false;
      if (Game().CharaterChose() == accepts) return true;
      Game().Deactivate();
    }
    return false;
  }

  engine::Vec2 ScreenOf(const engine::Vec3& world) {
    const engine::Vec3 at = Game().OwnCamera()->WorldToScreenPoint(world);
    return {at.x, at.y};
  }

  // Grabs a drink by its middle and lets it go at a screen point, dragging there in steps.
  void Drag(const Fruit& drink, const engine::Vec2& to) {
    DragPixels(ScreenOf(drink.GetTransform().Position() + engine::Vec3(0, kDrinkMiddle, 0)), to);
  }
  float BandMiddle() { return (Game().BandTop().y + Game().BandBottom().y) / 2; }
  void Offer(const Fruit& drink) {
    const engine::Vec2 at = ScreenOf(drink.GetTransform().Position());
    Drag(drink, {at.x, BandMiddle() + kDrinkMiddle});
  }

  // The first time a clip was heard since `from`, or a negative time.
  double HeardAt(const std::string& clip, double from) const {
    return ears_.FirstFrom(from, {clip});
  }
};

// Whether `wanted` appears in `seen` in order, other states between allowed.
bool InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
  auto at = seen.begin();
  for (const std::string& state : wanted) {
    at = std::find(at, seen.end(), state);
    if (at == seen.end()) return false;
  }
  return true;
}

std::string Joined(const std::vector<std::string>& states) {
  std::string text;
  for (const std::string& state : states) text += state + " ";
  return text;
}

struct Outcome {
  const char* name;
  std::vector<std::string> props;  // the right spot's drink, then the left's
  bool offerRight;
  bool accepts;
  int result;
  // Voices and effects after the offer, by their time from the boy's question.
  std::vector<std::pair<const char*, double>> timeline;
  std::vector<std::string> acting;  // her states from the answer on, in order
};

TEST_F(DrinkGame1Test, EveryAnswerToEveryDrinkPlaysItsTimelineAndEndsInAWin) {
  const Outcome cases[] = {
      {"accepts a good drink",
       {"milkshake", "swamp_smoothie"},
       true,
       true,
       1,
       {{"YesGirl", 2},
        {"UpAndDown", 4},
        {"YeahGirl", 5},
        {"Drink", 9},
        {"HahaGirl", 10.7},
        {"Win", 15}},
       {"Blindfold_to_Idle", "Choice", "Drink", "EndVeryGood"}},
      {"accepts a smelly drink and is sick",
       {"milkshake", "swamp_smoothie"},
       false,
       true,
       0,
       {{"YesGirl", 2}, {"OhNoGirl", 5}, {"Drink", 9}, {"CryGirl", 13}, {"Win", 15}},
       {"Blindfold_to_Idle", "Choice", "Drink", "EndVeryBad"}},
      {"accepts a sour drink",
       {"cola", "pickle_juice"},
       false,
       true,
       0,
       {{"OhNoGirl", 5}, {"Drink", 9}, {"SourGirl", 10.8}, {"Win", 15}},
       {"Choice", "Drink", "EndSour"}},
      {"accepts a spicy drink",
       {"hot_sauce", "lemonade"},
       true,
       true,
       0,
       {{"OhNoGirl", 5}, {"Drink", 9}, {"SpicyGirl", 10.8}, {"Win", 15}},
       {"Choice", "Drink", "EndSpicy"}},
      {"refuses a good drink",
       {"milkshake", "swamp_smoothie"},
       true,
       false,
       1,
       {{"NoGirl", 2}, {"UpAndDown", 4}, {"RegretGirl", 5}, {"OhNoGirl", 7}, {"Win", 12}},
       {"Blindfold_to_Idle", "Refuse", "SadWhenChoice", "EndBad"}},
      {"refuses a bad drink",
       {"milkshake", "swamp_smoothie"},
       false,
       false,
       0,
       {{"NoGirl", 2}, {"YeahGirl", 5}, {"HahaGirl", 7}, {"Win", 12}},
       {"Blindfold_to_Idle", "Refuse", "Happy", "EndGood"}},
  };
  for (const Outcome& each : cases) {
    SCOPED_TRACE(each.name);
    ASSERT_TRUE(StartWithAnswer(each.props, each.accepts));
    // The right spot holds the first entry, and the drink on it says so.
    const auto drinks = Game().Fruits();
    ASSERT_TRUE(drinks[0]->OriginPos());
    Fruit& offered = *drinks[each.offerRight ? 0 : 1];
    Fruit& other = *drinks[each.offerRight ? 1 : 0];
    const float otherY = other.GetTransform().Position().y;
    ears_.Clear();
    Offer(offered);
    EXPECT_EQ(Game().Offered(), &offered);
    const std::vector<std::string> acting = Acting(Girl(), kEndingSeconds);
    EXPECT_TRUE(InOrder(acting, each.acting)) << Joined(acting);

    const double asked = HeardAt("YesNoBoy", 0);
    ASSERT_GE(asked, 0);
    for (const auto& [clip, at] : each.timeline) {
      EXPECT_NEAR(HeardAt(clip, asked) - asked, at, kOnTime) << clip;
    }
    EXPECT_TRUE(driver_.OnTop("WinPopup"));
    EXPECT_EQ(Game().Result(), each.result);
    // The drink left on the table went down with it, out of sight under the floor.
    if (Game().Fruits()[each.offerRight ? 1 : 0]) {
      EXPECT_LT(other.GetTransform().Position().y, otherY - Game()._planeHight + 0.01f);
    }
    Game().Deactivate();
  }
}

TEST_F(DrinkGame1Test, TheNeedleReadsYesOnTheGreenHalfAndNoOnTheRed) {
  // The dial's yes half is on the screen's right: the needle's tip goes there exactly when she
  // will accept.
  for (int start = 0; start < 6; ++start) {
    Start({"milkshake", "swamp_smoothie"});
    ASSERT_TRUE(WaitForDrag());
    driver_.RunSeconds(DrinkGame1::kNeedleSeconds);
    engine::GameObject& needle = *Game().needle;
    const engine::Vec2 pivot = ScreenOf(needle.GetTransform().Position());
    const engine::Vec2 tip = ScreenOf(needle.GetTransform().TransformPoint({0, 0.35f, 0}));
    const float angle = needle.GetTransform().LocalEulerAngles().z;
    const float signedAngle = angle > 180 ? angle - 360 : angle;
    EXPECT_EQ(Game().CharaterChose(), signedAngle >= 0);
    EXPECT_LE(std::abs(signedAngle), DrinkGame1::kNeedleReach + 0.01f);
    if (std::abs(signedAngle) > 1) {
      EXPECT_EQ(tip.x > pivot.x, Game().CharaterChose());
    }
    Game().Deactivate();
  }
}

TEST_F(DrinkGame1Test, TheBandTakesADrinkByItsHeightOnly) {
  struct Drop {
    const char* name;
    float side;    // across the screen, from the drink, as a fraction of the width
    float height;  // 0 the band's bottom edge, 1 its top edge
    bool offered;
  };
  const Drop drops[] = {
      {"in the middle", 0, 0.5f, true},
      {"far to the side", 0.4f, 0.5f, true},
      {"just inside the bottom edge", 0, 0.03f, true},
      {"just inside the top edge", 0, 0.97f, true},
      {"below the band", 0, -0.4f, false},
      {"above the band", 0, 1.6f, false},
  };
  for (const Drop& drop : drops) {
    SCOPED_TRACE(drop.name);
    Start({"milkshake", "swamp_smoothie"});
    ASSERT_TRUE(WaitForDrag());
    Fruit& drink = *Game().Fruits()[0];
    const engine::Vec3 home = drink.OrgPos();
    const float bottom = Game().BandBottom().y;
    const float y = bottom + (Game().BandTop().y - bottom) * drop.height;
    const engine::Vec2 at = ScreenOf(drink.GetTransform().Position());
    // The drink's foot is let go at that height, whatever the point it was held by.
    Drag(drink, {at.x + drop.side * driver_.ScreenSize().x, y + kDrinkMiddle});
    if (drop.offered) {
      EXPECT_EQ(Game().Offered(), &drink);
      EXPECT_NE(DrinkGame1::State, MiniGameState::Wait);
    } else {
      EXPECT_EQ(Game().Offered(), nullptr);
      EXPECT_EQ(DrinkGame1::State, MiniGameState::Wait);
      EXPECT_EQ(drink.GetTransform().Position(), home) << "back on its spot at once";
    }
    Game().Deactivate();
  }
}

TEST_F(DrinkGame1Test, AfterAnOfferTheOtherDrinkCannotBePicked) {
  Start({"milkshake", "swamp_smoothie"});
  ASSERT_TRUE(WaitForDrag());
  Fruit& first = *Game().Fruits()[0];
  Fruit& second = *Game().Fruits()[1];
  Offer(first);
  const engine::Vec3 before = second.GetTransform().Position();
  Offer(second);
  EXPECT_EQ(Game().Offered(), &first);
  EXPECT_EQ(Game().Dragged(), nullptr);
  EXPECT_EQ(second.GetTransform().Position(), before) << "it was not lifted";
  driver_.RunSeconds(kEndingSeconds);
  EXPECT_TRUE(driver_.OnTop("WinPopup"));
}

TEST_F(DrinkGame1Test, LeavingAtAnyMomentLeavesNothingBehindAndTheNextPlayStartsClean) {
  // Seconds after the start of the level, and whether a drink has been offered by then.
  const std::pair<double, bool> moments[] = {
      {0.5, false}, {2.0, false}, {3.0, false}, {0.2, true},  {2.5, true},
      {5.5, true},  {9.5, true},  {12.5, true}, {15.9, true},
  };
  auto& popups = Tovima::UI::Popups::PopupController::Instance();
  for (const auto& [after, offered] : moments) {
    SCOPED_TRACE(std::to_string(after) + (offered ? " after the offer" : " into the level"));
    ASSERT_TRUE(StartWithAnswer({"milkshake", "swamp_smoothie"}, after > 12));
    if (offered) Offer(*Game().Fruits()[1]);
    driver_.RunSeconds(after);
    popups.GetPopup<Tovima::UI::Popups::DrinkGame1Popup>().OnBack();
    ears_.Clear();
    driver_.RunSeconds(kEndingSeconds);
    EXPECT_TRUE(driver_.OnTop("MainPopup"));
    EXPECT_FALSE(Game().Activated());
    EXPECT_TRUE(ears_.Empty()) << ears_.First();
    EXPECT_EQ(driver_.Runtime().World().Tweens().Count(), 0);
    EXPECT_EQ(Tovima::Assets::GameAssets::i->Owner().Children().size(), 0u) << "no drink left";
    for (const auto& face : Game().emoji->LstEmoji) EXPECT_FALSE(face && face->ActiveSelf());
    EXPECT_FALSE(Game().offerBand->ActiveSelf());
    EXPECT_FALSE(Game().OwnCamera()->Enabled());
  }
  // The next play: the table comes up from the floor, the needle from the middle, and a drag
  // plays through to the win screen.
  Start({"milkshake", "swamp_smoothie"});
  driver_.RunSeconds(DrinkGame1::kActivateAt / 2);
  EXPECT_EQ(Game().plane->GetTransform().Position().y, 0);
  EXPECT_EQ(DrinkGame1::State, MiniGameState::Load) << "no drag nor answer before the turn";
  ASSERT_TRUE(WaitForDrag());
  Offer(*Game().Fruits()[0]);
  driver_.RunSeconds(kEndingSeconds);
  EXPECT_TRUE(driver_.OnTop("WinPopup"));
  EXPECT_EQ(Game().Result(), 1);
}

}  // namespace
}  // namespace playtest
