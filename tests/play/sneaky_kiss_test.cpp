// The sneaky kiss in the real game, pressed by pointer: a hold while the father reads fills the
// meter to a win, a kiss in his sight loses, a press in the intro counts for nothing, Back at
// any moment (the intro included) leaves nothing behind, and the next level starts with every
// timer and flag cleared and the cone turned away.
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "game_test.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/level_config.h"
#include "minigames/mini_game3/field_of_view.h"
#include "minigames/mini_game3/mini_game3.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace playtest {
namespace {

using Tovima::Minigame::MiniGame3;

constexpr double kIntro = MiniGame3::kIntroSeconds + 0.1;
constexpr double kResult = MiniGame3::kResultAfter + 0.5;
const engine::Vec2 kMiddle{0.5f, 0.45f};

// A level's meter and look timings, all fixed.
struct Timings {
  float fill, drain, awayMin, awayMax, lookMin, lookMax;
};
// The father reads on for longer than the meter takes to fill.
constexpr Timings kReadsOn{2, 4, 30, 30, 2, 2};
// He looks up half a second in, and watches for long.
constexpr Timings kLooksSoon{60, 4, 0.5f, 0.5f, 6, 6};

class SneakyKissTest : public GameTest {
 protected:
  MiniGame3& Game() { return *MiniGame3::i; }

  void Start(const Timings& t) {
    Game().BeforeActivate(NewLevel([&](LevelConfig& config) {
      config.MiniGameType = Tovima::Minigame::MiniGameType::SneakyKiss;
      config.HeartIncreaseTime = t.fill;
      config.HeartDecreaseTime = t.drain;
      config.DadLookMinTime = t.awayMin;
      config.DadLookMaxTime = t.awayMax;
      config.DadIsLookingMinTime = t.lookMin;
      config.DadIsLookingMaxTime = t.lookMax;
    }));
    ears_.Clear();
  }

  void Back() {
    if (!TryTap(driver_, "Back")) ADD_FAILURE() << "no usable Back";
  }

  static bool Shown(const engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
  }
  float ConeAngle() { return Game().fieldOfView->GetTransform().EulerAngles().z; }
};

struct Play {
  const char* name;
  Timings timings;
  bool pressInIntro;  // pressed during the intro and held on: ignored, so nothing fills
  const char* screen;
};

TEST_F(SneakyKissTest, AHoldWhileHeReadsWinsAKissInHisSightLosesAnIntroPressCountsForNothing) {
  const Play plays[] = {
      {"kisses while he reads", kReadsOn, false, "WinPopup"},
      {"kisses as he looks up", kLooksSoon, false, "LosePopup"},
      {"pressed in the intro", kReadsOn, true, "MainPopup"},
  };
  for (const Play& play : plays) {
    SCOPED_TRACE(play.name);
    Start(play.timings);
    if (play.pressInIntro) driver_.Down(kMiddle);
    driver_.RunSeconds(kIntro);
    ASSERT_TRUE(Game().DoneIntro());
    if (!play.pressInIntro) driver_.Down(kMiddle);
    driver_.RunSeconds(1);
    EXPECT_EQ(Game().StartKiss(), !play.pressInIntro);
    EXPECT_EQ(Game().PerHeart() > 0, !play.pressInIntro) << "only an accepted press fills";
    driver_.RunSeconds(play.timings.fill + kResult + 2);
    driver_.Up();
    driver_.RunFrames(2);
    EXPECT_EQ(Game().IsWin(), std::string(play.screen) == "WinPopup");
    EXPECT_EQ(Game().IsLose(), std::string(play.screen) == "LosePopup");
    if (play.pressInIntro) {
      EXPECT_EQ(Game().PerHeart(), 0);
      Back();
      driver_.RunFrames(2);
    }
    EXPECT_TRUE(driver_.OnTop(play.screen));
    EXPECT_FALSE(Shown(Game().fieldOfView.TryGet())) << "the cone goes at the ending";
    Game().Deactivate();
  }
}

TEST_F(SneakyKissTest, BackAtAnyMomentLeavesNothingBehindAndTheNextLevelStartsClear) {
  // Seconds into the level: the bubble, the knock, the fade; and, kissing from 9 s on, the
  // warning, the look, and the ending of the loss.
  const double moments[] = {1.5, 5, 8, 9.5, 10.5, 11.5, 12.2, 14};
  for (const double moment : moments) {
    SCOPED_TRACE(moment);
    Start(kLooksSoon);
    const double started = driver_.Time();
    while (driver_.Time() < started + moment) {
      if (Game().DoneIntro() && driver_.Time() >= started + 9) driver_.Down(kMiddle);
      driver_.RunFrames(1);
    }
    driver_.Up();
    Back();
    driver_.RunFrames(2);
    EXPECT_TRUE(driver_.OnTop("MainPopup"));
    EXPECT_FALSE(Game().Activated());
    for (const engine::GameObject* left :
         {Game().fieldOfView.TryGet(), Game().chatBox1.TryGet(), Game().chatBox2.TryGet(),
          Game().chatBox4.TryGet(), &Game().old_Men->Owner(),
          &Game().womanAnimationController->Owner(), &Game().manAnimationController->Owner(),
          Game().lightSneakyKiss.TryGet()}) {
      EXPECT_FALSE(Shown(left)) << left->Name();
    }
    EXPECT_TRUE(Shown(Game().lightHome.TryGet()));
    EXPECT_EQ(Game().plane->alpha, 0) << "no fade is left over the home";
    ears_.Clear();
    driver_.RunSeconds(kResult + 1);
    EXPECT_TRUE(ears_.Empty()) << ears_.First() << " after Back";
    EXPECT_TRUE(driver_.OnTop("MainPopup")) << "no screen comes later";

    // The next level: nothing of this one carries over.
    Start(kReadsOn);
    driver_.RunFrames(1);
    EXPECT_EQ(Game().SeenTime(), 0);
    EXPECT_EQ(Game().FullTime(), 0);
    EXPECT_FALSE(Game().CheckLose());
    EXPECT_FALSE(Game().IsLook());
    EXPECT_EQ(Game().PerHeart(), 0);
    EXPECT_NEAR(ConeAngle(), 360 + MiniGame3::kAwayAngle, 0.01);
    Game().Deactivate();
    driver_.RunFrames(2);
  }
}

TEST_F(SneakyKissTest, SeenTimeFromAnEarlierLevelDoesNotLoseThisOne) {
  // Seen for most of a second, then left by Back; the next level is seen for 0.5 s and plays on.
  Start(kLooksSoon);
  driver_.RunSeconds(kIntro);
  driver_.Down(kMiddle);
  while (Game().SeenTime() < 0.8f) driver_.RunFrames(1);
  driver_.Up();
  Back();
  driver_.RunFrames(2);
  Start(kLooksSoon);
  driver_.RunSeconds(kIntro);
  driver_.Down(kMiddle);
  while (Game().SeenTime() < 0.5f) driver_.RunFrames(1);
  driver_.Up();
  driver_.RunFrames(2);
  EXPECT_FALSE(Game().IsLose());
  Game().Deactivate();
}

}  // namespace
}  // namespace playtest
