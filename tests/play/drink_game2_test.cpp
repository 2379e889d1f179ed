// The girl's drink trick in the real game, answered by pointer: her tell is honest and hidden
// drinks stay hidden until the screen sinks, each of the four answers plays its own timeline to
// its screen (only a bad drink drunk loses), stray answers count for nothing, and Back at any
// moment leaves nothing behind and the next level starts clean.
#include "minigames/drink_game2/drink_game2.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game_test.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/fruit.h"
#include "minigames/level_config.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace playtest {
namespace {

using Tovima::Minigame::DrinkGame2;
using Tovima::Minigame::MiniGameState;

// The question comes 8 s into the turn; the result screen 12.3 s after the answer, and a
// refused drink has slid off a second later.
constexpr double kLongestWait = 10;
constexpr double kEndingSeconds = 14;
constexpr double kPanelSlideSeconds = 1;
// A sound counts as on time within three frames of its moment (each step of a timeline may
// land on the frame after its time).
constexpr double kOnTime = 3.0 / 60;

class DrinkGame2Test : public GameTest {
 protected:
  DrinkGame2& Game() { return *DrinkGame2::i; }

  // A level of the game with the drink listed, or a dealt one when `drink` is empty.
  void Start(const std::string& drink) {
    Game().BeforeActivate(NewLevel([&](LevelConfig& config) {
      config.MiniGameType = Tovima::Minigame::MiniGameType::YesOrNo2;
      config.RandomItem = drink.empty();
      if (!drink.empty()) AddProps(config, {drink}, "p");
    }));
    ears_.Clear();
  }

  bool WaitForQuestion() {
    return WaitFor(kLongestWait, [] { return DrinkGame2::State == MiniGameState::Wait; });
  }

  // Taps a control as soon as it can be reached; answers when it was tapped.
  double Tap(const std::string& name) { return Press(name, kPanelSlideSeconds); }

  // When the clip was heard after `since`, or a negative time.
  double HeardAt(const std::string& clip, double since) const {
    return ears_.FirstFrom(since - kOnTime, {clip});
  }
  long Count(const std::string& clip) const { return ears_.Count({clip}); }

  bool Shown(const engine::Handle<engine::GameObject>& object) const {
    return object && object->ActiveInHierarchy();
  }
  float BoardHeight() { return Game().plane->GetTransform().Position().y; }
};

TEST_F(DrinkGame2Test, HerTellIsHonestAndTheDrinkStaysHiddenUntilTheScreenSinks) {
  for (int level = 0; level < 6; ++level) {
    Start("");
    ASSERT_TRUE(WaitForQuestion());
    const Fruit& drink = *Game().Drink();
    const bool good = drink.GoodOrBad() == GoodOrBad::Good;
    EXPECT_EQ(good, drink.Quality()) << "the tell and the outcome read the same drink";
    EXPECT_EQ(good, Game().DrewGood()) << "a dealt drink is of the drawn quality";
    EXPECT_EQ(Shown(Game().sweat), good) << "she sweats over a good drink only";
    const auto& girl = *Game().WomenAnimationController->animator;
    EXPECT_TRUE(girl.CurrentState().IsName(good ? "ReactGood" : "ReactBad"));
    // Up, the screen stands between the camera and the drink.
    EXPECT_NEAR(BoardHeight(), Game()._planeHight, 1e-3);
    Tap("No");
    driver_.RunSeconds(DrinkGame2::kOpenAfter + 0.5);
    EXPECT_GT(BoardHeight(), DrinkGame2::kPlaneDown) << "still sinking";
    EXPECT_FALSE(Shown(Game().sweat));
    driver_.RunSeconds(kEndingSeconds);
    EXPECT_NEAR(BoardHeight(), DrinkGame2::kPlaneDown, 1e-3);
    EXPECT_TRUE(driver_.OnTop("WinPopup"));
    Game().Deactivate();
  }
}

struct Outcome {
  const char* name;
  const char* drink;
  const char* answer;
  // What is heard, in seconds from the answer.
  std::vector<std::pair<double, const char*>> timeline;
  const char* boyEnds;  // the feeling the boy's reaction settles in
  const char* screen;
};

TEST_F(DrinkGame2Test, EachAnswerPlaysItsTimelineAndOnlyABadDrinkDrunkLoses) {
  // The screen is down 2.3 s after the answer; the ending counts from there.
  const Outcome cases[] = {
      {"drinks a good one",
       "lemonade",
       "Yes",
       {{0, "YesBoy"},
        {1.3, "UpAndDown"},
        {4.3, "AwGirl"},
        {7.3, "OhNoGirl"},
        {9.0, "HahaBoy"},
        {12.3, "Win"}},
       "Laughing",
       "WinPopup"},
      {"drinks a spicy one",
       "hot_sauce",
       "Yes",
       {{0, "YesBoy"}, {4.3, "YeahGirl"}, {7.3, "HahaGirl"}, {9.1, "SpicyBoy"}, {12.3, "Lose"}},
       "Burning",
       "LosePopup"},
      {"drinks a plain bad one",
       "soapy_water",
       "Yes",
       {{0, "YesBoy"}, {4.3, "YeahGirl"}, {7.3, "HahaGirl"}, {10.7, "CryBoy"}, {12.3, "Lose"}},
       "Sick",
       "LosePopup"},
      {"refuses a good one",
       "milkshake",
       "No",
       {{0, "NoBoy"},
        {1.3, "UpAndDown"},
        {4.3, "YeahGirl"},
        {4.3, "AwBoy"},
        {7.3, "HahaGirl"},
        {7.3, "OhNoBoy"},
        {12.3, "Win"}},
       "Upset",
       "WinPopup"},
      {"refuses a bad one",
       "pickle_juice",
       "No",
       {{0, "NoBoy"},
        {4.3, "AwGirl"},
        {4.3, "YeahBoy"},
        {7.3, "OhNoGirl"},
        {7.3, "HahaBoy"},
        {12.3, "Win"}},
       "Pleased",
       "WinPopup"},
  };
  for (const Outcome& each : cases) {
    SCOPED_TRACE(each.name);
    Start(each.drink);
    ASSERT_TRUE(WaitForQuestion());
    const double tapped = Tap(each.answer);
    const engine::Vec3 laid = Game().ChosePos->GetTransform().Position();
    driver_.RunSeconds(kEndingSeconds);
    // The timeline runs from the answer's own line, heard as the tap's release comes through.
    const double answered = HeardAt(each.timeline.front().second, tapped);
    ASSERT_NEAR(answered, tapped, kOnTime);
    for (const auto& [after, clip] : each.timeline) {
      SCOPED_TRACE(clip);
      EXPECT_NEAR(HeardAt(clip, answered + after), answered + after, kOnTime);
    }
    EXPECT_TRUE(driver_.OnTop(each.screen));
    EXPECT_EQ(Game().Result(), 0);
    EXPECT_EQ(Game().TurnsLeft(), 0);
    const auto& boy = *Game().manAnimController->animator;
    EXPECT_TRUE(boy.CurrentState().IsName(each.boyEnds)) << boy.CurrentState().name;
    // A drunk drink went with his hand; a refused one slid off to the right.
    if (Fruit* left = Game().Drink()) {
      EXPECT_STREQ(each.answer, "No");
      EXPECT_NEAR(left->GetTransform().Position().z, laid.z + 2 * DrinkGame2::kSlideAway, 1e-3);
    } else {
      EXPECT_STREQ(each.answer, "Yes");
    }
    Game().Deactivate();
  }
}

TEST_F(DrinkGame2Test, AnAnswerBeforeTheQuestionOrASecondOneCountsForNothing) {
  Start("lemonade");
  driver_.RunSeconds(DrinkGame2::kTellAt + 0.2);
  Game().PlayerChoose(true);  // she has not asked yet
  EXPECT_EQ(Count("YesBoy"), 0);
  ASSERT_TRUE(WaitForQuestion());
  Tap("No");
  Game().PlayerChoose(true);  // at once, as a second answer
  driver_.RunSeconds(DrinkGame2::kOpenAfter + 0.2);
  Game().PlayerChoose(true);
  EXPECT_EQ(Count("NoBoy"), 1);
  EXPECT_EQ(Count("YesBoy"), 0);
  EXPECT_FALSE(Game().Answer());
}

TEST_F(DrinkGame2Test, BackAtAnyMomentLeavesNothingBehindAndTheNextLevelStartsClean) {
  // Seconds into the level: the bubble, the rising screen, the hand, the tell, the question,
  // and after a Yes at 8.5 s: the sinking screen, the drink in his hand, the burst.
  const double moments[] = {0.5, 3.5, 5, 7.5, 8.3, 9.8, 11, 14, 17};
  for (const double moment : moments) {
    SCOPED_TRACE(moment);
    Start("lemonade");
    const double started = driver_.Time();
    if (moment > 8.5) {
      ASSERT_TRUE(WaitForQuestion());
      Tap("Yes");
    }
    driver_.RunSeconds(started + moment - driver_.Time());
    engine::Handle<Fruit> drink;
    if (Fruit* made = Game().Drink()) drink = *made;
    Tap("Back");
    driver_.RunFrames(2);
    EXPECT_TRUE(driver_.OnTop("MainPopup"));
    EXPECT_FALSE(Game().Activated());
    EXPECT_FALSE(drink) << "the drink went with the level";
    for (const auto* left :
         {&Game().sweat, &Game().HandLv2, &Game().chatBox, &Game().YesNoText, &Game().SmallTable}) {
      EXPECT_FALSE(Shown(*left));
    }
    EXPECT_TRUE(Shown(Game().BigTable));
    EXPECT_EQ(driver_.Runtime().World().Tweens().KillTarget(
                  static_cast<const engine::Tracked*>(&Game().Owner())),
              0);
    ears_.Clear();
    driver_.RunSeconds(kEndingSeconds);
    EXPECT_TRUE(ears_.Empty()) << ears_.First() << " after Back";
    EXPECT_TRUE(driver_.OnTop("MainPopup")) << "no screen comes later";
  }
  // The next level starts from its beginning.
  Start("hot_sauce");
  driver_.RunFrames(2);
  EXPECT_EQ(DrinkGame2::State, MiniGameState::Load);
  EXPECT_TRUE(Shown(Game().chatBox));
  EXPECT_FALSE(Shown(Game().sweat));
  EXPECT_FALSE(Game().Drink());
  EXPECT_NEAR(BoardHeight(), DrinkGame2::kPlaneHidden, 1e-3);
  ASSERT_TRUE(WaitForQuestion());
  EXPECT_FALSE(Shown(Game().sweat));
  Tap("Yes");
  driver_.RunSeconds(kEndingSeconds);
  EXPECT_TRUE(driver_.OnTop("LosePopup"));
}

}  // namespace
}  // namespace playtest
