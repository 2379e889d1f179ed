// The toothpaste challenge in the real game, tapped by pointer: the shot's distance picks the
// slot (the strongest shot the farthest prize), the paste lands by that prize, the boy gets a
// copy of it in his hand and plays its reaction on time, and every level ends in a win; a tap
// counts only once the arrow runs, and Back at any moment leaves nothing behind.
#include "content/toothpaste_scene.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game_test.h"
#include "minigames/kit/arrow_controller.h"
#include "minigames/kit/canvas_place.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/fruit.h"
#include "minigames/level_config.h"
#include "minigames/mini_game4/mini_game4.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace playtest {
namespace {

using Tovima::Minigame::MiniGame4;
using StateItem = MiniGame4::StateItem;

// The prizes of level 6, nearest the far end first.
const std::vector<std::string> kLevelSix = {"gift_box", "chili", "strawberry", "cream_cake",
                                            "lemon"};
// From the tap to the win screen: the take at 7 s and the countdown of 6 s after it.
constexpr double kToWin = MiniGame4::kTakeAt + MiniGame4::kWinAfter;
// A sound counts as on time within three frames of its moment.
constexpr double kOnTime = 3.0 / 60;

class ToothpasteTest : public GameTest {
 protected:
  MiniGame4& Game() { return *MiniGame4::i; }

  // A level with these prizes in slot order, or a dealt one when `prizes` is empty.
  void Start(const std::vector<std::string>& prizes) {
    Game().BeforeActivate(NewLevel([&](LevelConfig& config) {
      config.MiniGameType = Tovima::Minigame::MiniGameType::ToothpasteChallenge;
      config.RandomItem = prizes.empty();
      config.arrowSpeed = 900;
      for (const std::string& id : prizes) {
        config.listPrize.push_back(content::PropTemplate(id, "test", "p")->Owner());
      }
    }));
    ears_.Clear();
  }

  // Holds the arrow still at a fraction of its bar, once it runs.
  void HoldArrow(float fraction) {
    driver_.RunSeconds(MiniGame4::kDoneIntroAt + 0.1);
    ASSERT_TRUE(Game().doneIntro);
    ArrowController& bar = *Game().arrowController;
    const engine::Vec2 bottom = CanvasPlace::Get(*bar.posMin);
    const engine::Vec2 top = CanvasPlace::Get(*bar.posMax);
    Game().speedArrow = 0;
    CanvasPlace::Set(bar.Owner(), {bottom.x, bottom.y + fraction * (top.y - bottom.y)});
    driver_.RunFrames(1);
  }

  // Taps the middle of the screen; answers when.
  double Tap() {
    const double at = driver_.Time();
    driver_.TapAt(driver_.ScreenSize() * 0.5f);
    return at;
  }

  double HeardAt(const std::string& clip, double since) const {
    return ears_.FirstFrom(since - kOnTime, {clip});
  }
  long Count(const std::string& clip) const { return ears_.Count({clip}); }

  static bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object && object->ActiveInHierarchy();
  }
  static bool Under(const engine::GameObject& object, const std::string& ancestor) {
    for (const engine::GameObject* up = object.Parent(); up; up = up->Parent()) {
      if (up->Name() == ancestor) return true;
    }
    return false;
  }
};

TEST_F(ToothpasteTest, EachDistanceOfAStretchLandsInItsSlotTheStrongestInTheFarthest) {
  Start(kLevelSix);
  const MiniGame4& game = Game();
  const float d1 = game.DistanceOf(game.pointTable1);
  const float d2 = game.DistanceOf(game.pointTable2);
  const float d3 = game.DistanceOf(game.pointTable3);
  const float d4 = game.DistanceOf(game.pointTable4);
  ASSERT_GT(d1, d2);
  ASSERT_GT(d2, d3);
  ASSERT_GT(d3, d4);
  ASSERT_NEAR(game.heightTable, content::toothpaste::kTableLength, 1e-4);
  const std::pair<float, int> cases[] = {
      {game.heightTable, 0},         // a full bar
      {game.heightTable + 0.3f, 0},  // just past the top, on the frame it turns
      {d1, 0},
      {std::nextafter(d1, 0.0f), 1},
      {d2, 1},
      {d3, 2},
      {d4, 3},
      {std::nextafter(d4, 0.0f), 4},
      {0, 4},
      {-0.2f, 4},  // just past the bottom
  };
  for (const auto& [distance, slot] : cases) {
    EXPECT_EQ(game.GetIndexItemOnTable(distance), slot) << distance;
  }
}

struct Outcome {
  const char* name;
  float bar;  // where the arrow stands on its bar at the tap
  int slot;
  std::vector<std::string> prizes;
  StateItem state;
  // What is heard, in seconds from the tap.
  std::vector<std::pair<double, const char*>> timeline;
};

TEST_F(ToothpasteTest, TheShotPicksThePrizeAndEveryReactionPlaysOnTimeToTheWinScreen) {
  const Outcome cases[] = {
      {"a full bar wins the farthest gift",
       1.0f,
       0,
       kLevelSix,
       StateItem::Item,
       {{1.2, "PressToothpaste"},
        {1.5, "ToothpasteDown"},
        {5.5, "OhNoGirl"},
        {7, "YeahBoy"},
        {11, "HahaBoy"},
        {kToWin, "Win"}}},
      {"a strong shot, the spicy chili",
       0.7f,
       1,
       kLevelSix,
       StateItem::Spicy,
       {{5.5, "HihiGirl"}, {7, "OhNoBoy"}, {11.5, "SpicyBoy"}, {kToWin, "Win"}}},
      {"the middle, a good fruit",
       0.5f,
       2,
       kLevelSix,
       StateItem::FruitGood,
       {{5.5, "OhNoGirl"}, {7, "YeahBoy"}, {11, "HahaBoy"}, {kToWin, "Win"}}},
      {"a soft shot, the cream cake in his face",
       0.3f,
       3,
       kLevelSix,
       StateItem::Cream,
       {{5.5, "HihiGirl"}, {9, "FaceCream"}, {12, "CryBoy"}, {kToWin, "Win"}}},
      {"the weakest shot, the sour lemon",
       0.0f,
       4,
       kLevelSix,
       StateItem::Sour,
       {{5.5, "HihiGirl"}, {7, "OhNoBoy"}, {11.5, "SourBoy"}, {kToWin, "Win"}}},
      {"a plain bad fruit",
       0.9f,
       0,
       {"broccoli", "apple", "gift_dots", "cream_pie", "banana"},
       StateItem::FruitBad,
       {{5.5, "HihiGirl"}, {7, "OhNoBoy"}, {12, "CryBoy"}, {kToWin, "Win"}}},
  };
  for (const Outcome& each : cases) {
    SCOPED_TRACE(each.name);
    Start(each.prizes);
    HoldArrow(each.bar);
    const double tapped = Tap();
    driver_.RunSeconds(MiniGame4::kPasteLandsAt + 0.1);
    EXPECT_EQ(Game().indexOnTable, each.slot);
    // The paste lands by the prize it picks, within the prize's own stretch.
    const float slotZ = Game().listTransformItem[each.slot]->GetTransform().Position().z;
    const float stretch = content::toothpaste::kTableLength / content::toothpaste::kSlots;
    EXPECT_TRUE(Game().fxToothpaste->IsAlive());
    EXPECT_NEAR(Game().fxToothpaste->GetTransform().Position().z, slotZ, stretch);
    driver_.RunSeconds(MiniGame4::kTakeAt + 0.2 - (driver_.Time() - tapped));
    // He has a copy of that prize, in his hand; a cake stays where it lay, for her to push.
    ASSERT_TRUE(Game().itemToTake);
    const engine::GameObject& taken = *Game().itemToTake;
    EXPECT_EQ(taken.Name().rfind(each.prizes[each.slot], 0), 0u) << taken.Name();
    EXPECT_EQ(Under(taken, "HandRight"), each.state != StateItem::Cream);
    EXPECT_EQ(Game().stateItem, each.state);
    driver_.RunSeconds(tapped + kToWin + 0.3 - driver_.Time());
    for (const auto& [after, clip] : each.timeline) {
      SCOPED_TRACE(clip);
      EXPECT_NEAR(HeardAt(clip, tapped + after), tapped + after, kOnTime);
    }
    EXPECT_TRUE(driver_.OnTop("WinPopup"));
    EXPECT_TRUE(Game().isShowWinPopup);
    Game().Deactivate();
  }
}

TEST_F(ToothpasteTest, OnlyTheFirstTapOnceTheArrowRunsSqueezesAndTheArrowStopsThere) {
  Start(kLevelSix);
  driver_.RunSeconds(1);
  Tap();  // during the intro
  driver_.RunSeconds(MiniGame4::kDoneIntroAt);
  EXPECT_FALSE(Game().smashDone);
  EXPECT_EQ(Count("PressToothpaste"), 0);
  Tap();
  const float stoppedAt = Game().disToothpastOnTable;
  const engine::Vec2 arrowAt = CanvasPlace::Get(*Game().arrow);
  driver_.RunSeconds(0.5);
  Tap();
  driver_.RunSeconds(MiniGame4::kPasteLandsAt);
  EXPECT_TRUE(Game().smashDone);
  EXPECT_EQ(Count("PressToothpaste"), 1);
  EXPECT_EQ(Game().disToothpastOnTable, stoppedAt);
  EXPECT_EQ(CanvasPlace::Get(*Game().arrow), arrowAt);
}

TEST_F(ToothpasteTest, ADealtTableLaysFivePrizesTheGameCanTellApartHardFruitsDoubled) {
  for (int level = 0; level < 4; ++level) {
    Start({});
    EXPECT_GE(Game().speedArrow, 1200);
    EXPECT_LE(Game().speedArrow, 1400);
    ASSERT_EQ(Game().listItem.size(), 5u);
    for (const auto& item : Game().listItem) {
      ASSERT_TRUE(item);
      const bool fruit = item->CompareTag("Fruit");
      EXPECT_TRUE(fruit || item->CompareTag("itemMiniGame4") || item->CompareTag("CreamCake"))
          << item->Name();
      const float scale = fruit ? MiniGame4::kHardFruitScale : 1;
      EXPECT_NEAR(item->GetTransform().LocalScale().x, scale, 1e-4) << item->Name();
    }
    Game().Deactivate();
  }
}

TEST_F(ToothpasteTest, BackAtAnyMomentLeavesNothingBehindAndTheNextLevelStartsClean) {
  // Seconds into the level: the intro, the camera's glide, the aim; and after a tap at 5 s on
  // the cream cake: the flying paste, the splash, the wide view, her cake, the take, her push
  // and the cream in his face, the end, and just before the win screen.
  const double moments[] = {0.5, 3.5, 4.5, 6.4, 6.8, 9.5, 10.8, 12.5, 14.2, 16.8, 17.9};
  constexpr double kTapAt = 5;
  for (const double moment : moments) {
    SCOPED_TRACE(moment);
    Start(kLevelSix);
    const double started = driver_.Time();
    if (moment > kTapAt) {
      HoldArrow(0.3f);
      driver_.RunSeconds(started + kTapAt - driver_.Time());
      Tap();
    }
    driver_.RunSeconds(started + moment - driver_.Time());
    std::vector<engine::Handle<engine::GameObject>> made = Game().listItem;
    made.push_back(Game().itemToTake);
    // The back button is pressed by pointer, like a player would.
    bool pressed = false;
    for (const Control& control : driver_.UsableControls()) {
      if (control.name == "Back") {
        driver_.TapAt(control.screen);
        pressed = true;
        break;
      }
    }
    ASSERT_TRUE(pressed);
    driver_.RunFrames(2);
    EXPECT_TRUE(driver_.OnTop("MainPopup"));
    EXPECT_FALSE(Game().Activated());
    for (const auto& prop : made) EXPECT_FALSE(prop) << "a prize outlived the level";
    for (const auto* left : {&Game().energy_bar, &Game().tutorial, &Game().handTutorial,
                             &Game().chatBox, &Game().toothpasteFly}) {
      EXPECT_FALSE(Shown(*left));
    }
    EXPECT_FALSE(Game().GetCamera()->Enabled());
    EXPECT_FALSE(Game().fxToothpaste->IsAlive());
    EXPECT_EQ(driver_.Runtime().World().Tweens().KillTarget(
                  static_cast<const engine::Tracked*>(&Game().Owner())),
              0);
    ears_.Clear();
    driver_.RunSeconds(kToWin);
    EXPECT_TRUE(ears_.Empty()) << ears_.First() << " after Back";
    EXPECT_TRUE(driver_.OnTop("MainPopup")) << "no screen comes later";
  }
  // The next level starts from its beginning, and plays to its end.
  Start(kLevelSix);
  driver_.RunFrames(2);
  EXPECT_FALSE(Game().smashDone);
  EXPECT_FALSE(Game().isWWin);
  EXPECT_FALSE(Game().itemToTake);
  EXPECT_EQ(Game().listItem.size(), kLevelSix.size());
  EXPECT_TRUE(Shown(Game().chatBox));
  EXPECT_NEAR(Game().timeWaitWin, 0, 1e-6);
  HoldArrow(0.5f);
  Tap();
  driver_.RunSeconds(kToWin + 0.3);
  EXPECT_TRUE(driver_.OnTop("WinPopup"));
}

}  // namespace
}  // namespace playtest
