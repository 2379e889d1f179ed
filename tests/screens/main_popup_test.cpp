// The home screen's own steps: the first-run start of level 1, the two badges, and how the
// banner and the main view follow the screen.
#include "screens/main_popup.h"

#include "foundation/startup/mini_game_controller.h"
#include "minigames/i_mini_game.h"
#include "minigames/level_config.h"
#include "screens/home_stage.h"
#include "state/config.h"
#include "state/game_base.h"
#include "state/level_manager.h"
#include "state/skin_config.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

using Game_Base::Data::Config;
using screens_test::events;
using screens_test::HomeStage;
using Tovima::Minigame::MiniGameType;

constexpr int kMiniGameKinds = 7;

// A minigame that only counts its starts.
class CountingGame : public engine::Behaviour<CountingGame>, public Tovima::Minigame::IMiniGame {
 public:
  MiniGameType type = MiniGameType::LeftOrRight1;
  int starts = 0;

  MiniGameType GetMiniGameType() const override { return type; }
  bool Activated() const override { return false; }
  void Activate() override {}
  void Deactivate() override {}
  void Initialize() override {}
  void BeforeActivate(LevelConfig&) override { ++starts; }
  void CheckEnd() override {}
  void ChoseFinish() override {}
};

// The home with a level flow whose minigames count their starts; past the (zero) authored
// levels every level is the default one.
struct LevelStage : HomeStage {
  LevelStage() {
    Config::SetLevelMax(0);
    levels = &world.CreateObject("Levels");
    auto& manager = levels->AddComponent<LevelManager>();
    engine::GameObject& games = levels->CreateChild("MiniGameController");
    controller = &games.AddComponent<Tovima::GameManagers::MiniGameController>();
    for (int kind = 0; kind < kMiniGameKinds; ++kind) {
      auto& game = games.CreateChild("Game").AddComponent<CountingGame>();
      game.type = static_cast<MiniGameType>(kind);
      minigames.push_back(&game);
    }
    engine::GameObject& fallback = world.CreateObject("LevelDefault");
    fallback.AddComponent<LevelConfig>();
    manager.LevelDefault = fallback;
    manager.miniGameController = *controller;
    home->levalManager = *levels;
  }
  void Start() {
    HomeStage::Start({levels});
    controller->Initialize();
  }
  int Starts() const {
    int starts = 0;
    for (const CountingGame* game : minigames) starts += game->starts;
    return starts;
  }

  engine::GameObject* levels = nullptr;
  Tovima::GameManagers::MiniGameController* controller = nullptr;
  std::vector<CountingGame*> minigames;
};

TEST(MainPopup, TheVeryFirstStartPlaysLevelOneOnce) {
  struct Case {
    int level;
    int started_before;
    int starts;  // when the start-up show's animation has ended
  };
  for (const Case& c : {Case{1, 0, 1}, Case{1, 1, 0}, Case{2, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", flag " << c.started_before);
    LevelStage stage;
    GameBase::SetCurrentLevel(c.level);
    GameBase::SetIsStartLv1(c.started_before);
    stage.Start();
    stage.ShowHome(true);
    stage.Run(0.15f);
    EXPECT_EQ(stage.Starts(), 0) << "not before the show's animation ends";
    stage.Run(0.1f);
    EXPECT_EQ(stage.Starts(), c.starts);
    EXPECT_EQ(GameBase::IsStartLv1(), c.starts == 1 ? 1 : c.started_before);

    // Back home from the level: shown again without animation, and level 1 is not restarted.
    stage.stack->DismissCurrent(false);
    stage.ShowHome(false, HomeStage::Action::DismissCurrent);
    stage.Run(0.5f);
    EXPECT_EQ(stage.Starts(), c.starts);
  }
}

TEST(MainPopup, DailyBadgeFollowsTheStoredFlagAndTheNewDay) {
  struct Case {
    const char* what;
    int claimed_day;  // from today
    int streak;
    int flag;
    bool badge;
  };
  for (const Case& c :
       {Case{"a new day", -1, 3, 0, true}, Case{"claimed today", 0, 3, 0, false},
        Case{"stays as stored", 0, 3, 1, true}, Case{"last day of the streak", -1, 7, 0, true},
        Case{"streak over", -1, 8, 0, false}}) {
    SCOPED_TRACE(c.what);
    HomeStage stage;
    GameBase::SetClaimedDay(static_cast<int>(HomeStage::kToday) + c.claimed_day);
    GameBase::SetTotalClaimedDays(c.streak);
    GameBase::SetisClaimDaily(c.flag);
    stage.Start();
    stage.ShowHome(false);
    stage.Run(HomeStage::kFrame);
    EXPECT_EQ(stage.home->notiDaily->ActiveSelf(), c.badge);

    // The badge is read every frame: claiming the reward takes it off at once.
    GameBase::SetisClaimDaily(0);
    stage.Run(HomeStage::kFrame);
    EXPECT_FALSE(stage.home->notiDaily->ActiveSelf());
  }
}

TEST(MainPopup, SkinBadgeShowsWhenTheCoinsBuyASkin) {
  HomeStage stage;
  stage.home->skinConfig = std::make_shared<SkinConfig>(SkinConfig::Load());
  stage.Start();
  stage.ShowHome(false);
  for (const int coins : {0, INT_MAX / 2, 0}) {
    SCOPED_TRACE(coins);
    GameBase::SetTotalCoin(coins);
    stage.Run(HomeStage::kFrame);
    EXPECT_EQ(stage.home->notiCostumes->ActiveSelf(), coins > 0);
  }
}

TEST(MainPopup, BannerAndMainViewFollowTheHome) {
  HomeStage stage;
  stage.Start();
  stage.ShowHome(false);
  EXPECT_TRUE(stage.mainView->ActiveSelf());
  EXPECT_TRUE(stage.home->IsVisible());
  EXPECT_EQ(events, std::vector<std::string>{"banner on"});

  // A level's heads-up layer hides the home and shows it again; its main view stays off.
  stage.home->Visible(false);
  EXPECT_FALSE(stage.home->IsVisible());
  EXPECT_FALSE(stage.mainView->ActiveSelf());
  stage.home->Visible(true);
  EXPECT_TRUE(stage.home->IsVisible());
  EXPECT_FALSE(stage.mainView->ActiveSelf());

  stage.stack->DismissCurrent(false);
  EXPECT_EQ(events, (std::vector<std::string>{"banner on", "banner off"}));
  stage.ShowHome(false);
  EXPECT_TRUE(stage.mainView->ActiveSelf()) << "showing the home brings its main view back";
}

}  // namespace
