// The two end-of-level screens as the game builds them, on the popup stack, with a level flow
// whose minigames only note that they were started and an ads layer the test answers by hand.
#include "content/win_lose_screens.h"

#include "content/home_screen.h"
#include "content/ui_kit.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/popups/base_popup_controller.h"
#include "foundation/startup/mini_game_controller.h"
#include "minigames/i_mini_game.h"
#include "minigames/kit/arrow_win_popup.h"
#include "minigames/kit/canvas_place.h"
#include "minigames/kit/main_skin.h"
#include "minigames/level_config.h"
#include "screens/lose_popup.h"
#include "screens/main_popup.h"
#include "screens/win_popup.h"
#include "services/ads/ads.h"
#include "services/services.h"
#include "state/ads_manager.h"
#include "state/config.h"
#include "state/game_base.h"
#include "state/level_manager.h"
#include "state/skin_config.h"
#include "state/skin_data.h"

#include "content/named_object.h"
#include "screens/hand_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Game_Base::Data::Config;
using Tovima::Minigame::MiniGameType;
using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::LosePopup;
using Tovima::UI::Popups::PopupController;
using Tovima::UI::Popups::WinPopup;

// Each test builds a new Stage, shows a popup on its stack, presses buttons by name and then plays
// the ad's part by calling AdsManager's completed or skipped event itself. Outcomes are read back
// from GameBase's level, coins, chest and skin, from the popup's labels and active flags, and from
// the count of minigame starts. The current store, the ads service and GameBase are reached
// globally, so a test holds one Stage at a time. Time passes only through Run, which lets a test
// look between the show, the timed steps and the ad's answer.
constexpr int kCoinPerLevel = 100;
constexpr float kFrame = 1 / 60.0f;
// Stage casts 0 to 6 to MiniGameType, so this has to grow with the enum, or a level of a new kind
// would find no game to start.
constexpr int kMiniGameKinds = 7;

// BeforeActivate is the one place that counts, and Activate does nothing, so a start that goes
// through both is still counted once. Deactivate lowers the flag but keeps the count, which the
// tests read after the screens have closed.
class RecordingGame : public engine::Behaviour<RecordingGame>, public Tovima::Minigame::IMiniGame {
 public:
  MiniGameType type = MiniGameType::LeftOrRight1;
  int starts = 0;
  bool activated = false;

  MiniGameType GetMiniGameType() const override { return type; }
  bool Activated() const override { return activated; }
  void Activate() override {}
  void Deactivate() override { activated = false; }
  void Initialize() override {}
  void BeforeActivate(LevelConfig&) override {
    ++starts;
    activated = true;
  }
  void CheckEnd() override {}
  void ChoseFinish() override {}
};

using content_test::Named;
using screens_test::HandAds;

// One game scene's worth: the popup stack with the home, win and lose screens, and the level
// flow with every kind of minigame. Past the (zero) authored levels every level is the default.
struct Stage {
  // The order matters. The store becomes current before the first setter, so what is saved stays
  // in this stage's memory. The objects are built and linked before Wake, and the two Initialize
  // calls come after it.
  Stage() {
    store->MakeCurrent();
    services::Current().SetAds(ads);
    Config::SetCoinPerLevel(kCoinPerLevel);
    // With a maximum of 0, level 1 already lies past the authored levels, so no level content is
    // needed beyond the LevelConfig made below.
    Config::SetLevelMax(0);
    GameBase::SetCurrentLevel(1);

    engine::GameObject& levels = world.CreateObject("Levels");
    manager = &levels.AddComponent<LevelManager>();
    engine::GameObject& games = levels.CreateChild("MiniGameController");
    auto& controller = games.AddComponent<Tovima::GameManagers::MiniGameController>();
    // One game of each kind, so whichever kind the default level asks for, there is one to record
    // the start.
    for (int kind = 0; kind < kMiniGameKinds; ++kind) {
      auto& game = games.CreateChild("Game").AddComponent<RecordingGame>();
      game.type = static_cast<MiniGameType>(kind);
      minigames.push_back(&game);
    }
    engine::GameObject& fallback = world.CreateObject("LevelDefault");
    fallback.AddComponent<LevelConfig>();
    manager->LevelDefault = fallback;
    manager->miniGameController = controller;

    engine::GameObject& popups = content::RootCanvas(world.CreateObject("Popups"), 0);
    stack = &popups.AddComponent<PopupController>();
    content::BuildHomeScreen(popups);
    content::BuildWinLoseScreens(popups);
    world.Wake({&levels, &popups});
    controller.Initialize();
    stack->Initialize();
    // The popup is reached through the stack, so this follows its Initialize. Screen and test
    // share one catalogue: skins a test unlocks are unlocked for the screen, and the other way
    // round.
    win().skinConfig = catalogue;
    // The arrow's box contacts are driven by hand, not by where its swing happens to be.
    arrow().Owner().GetComponent<engine::Collider2D>()->SetEnabled(false);
  }
  // The services outlive the stage. Without this the next test could still reach this stage's ads.
  ~Stage() { services::Current().SetAds(nullptr); }

  WinPopup& win() const { return stack->GetPopup<WinPopup>(); }
  LosePopup& lose() const { return stack->GetPopup<LosePopup>(); }
  ArrowWinPopup& arrow() const { return *win().arrow->GetComponent<ArrowWinPopup>(); }

  template <class T>
  void Show() {
    stack->Show<T>(false, BasePopupController::ShowAction::DismissCurrent);
  }
  // Whole frames run until the time is reached, so Run(kFrame) is exactly one tick, and a time
  // that is no multiple of a frame is rounded up.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
  }
  // The button is clicked directly, with no pointer and no check that it is visible or uncovered;
  // Named finds hidden objects too. A missing name ends this function but not the test that called
  // it.
  void Tap(const engine::GameObject& screen, const char* name) {
    engine::GameObject* control = Named(screen, name);
    ASSERT_NE(control, nullptr) << name;
    control->GetComponent<engine::Button>()->Click();
  }
  void TapWin(const char* name) { Tap(win().Owner(), name); }
  void TapLose(const char* name) { Tap(lose().Owner(), name); }
  // Hands the arrow a collider as if it had just touched it. A name the win screen lacks, such as
  // "Rim", becomes a new loose object in the world, which gives the tests a contact that is not a
  // bonus box.
  void EnterBox(const std::string& name) {
    engine::GameObject* box = Named(win().Owner(), name);
    engine::GameObject& target = box ? *box : world.CreateObject(name);
    auto* collider = target.GetComponent<engine::Collider2D>();
    if (!collider) collider = &target.AddComponent<engine::Collider2D>();
    arrow().OnTriggerEnter2D(*collider);
  }
  // Summed over the kinds, so a test need not know which kind the level chose.
  int Starts() const {
    int starts = 0;
    for (auto* game : minigames) starts += game->starts;
    return starts;
  }
  std::string Percent() const { return win().txtPercent->text; }

  // Members are destroyed in reverse order, so the store and the ads outlive the world and the
  // components in it.
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  std::shared_ptr<HandAds> ads = std::make_shared<HandAds>();
  engine::World world;
  std::shared_ptr<SkinConfig> catalogue = std::make_shared<SkinConfig>(SkinConfig::Load());
  // The raw pointers here refer to components that belong to the world's objects; they are good
  // for as long as the stage is.
  LevelManager* manager = nullptr;
  PopupController* stack = nullptr;
  std::vector<RecordingGame*> minigames;
};

// The payment is part of the show itself: before a single frame has run, the level has gone from 1
// to 2, the coins stand at 100 and the chest has gained 10. Only the label lags behind, as it
// counts up over the following frames.
TEST(WinScreen, ShowingPaysTheWinOnceAndCountsTheChest) {
  struct Case {
    int chest_before;
    int chest_stored;     // right after the show
    std::string counted;  // the label once the count is over
    bool opens;
  };
  // From 90 the chest reaches 100 and opens. From 100 the stored value runs on to 110, but the
  // label stops at 100% and the chest opens all the same.
  for (const Case& c :
       {Case{0, 10, "10%", false}, Case{90, 100, "100%", true}, Case{100, 110, "100%", true}}) {
    SCOPED_TRACE(c.chest_before);
    Stage stage;
    GameBase::SetChestWinReward(c.chest_before);
    stage.Show<WinPopup>();
    EXPECT_EQ(GameBase::CurrentLevel(), 2);
    EXPECT_EQ(GameBase::TotalCoin(), kCoinPerLevel);
    EXPECT_EQ(GameBase::ChestWinReward(), c.chest_stored);
    EXPECT_EQ(stage.Percent(), std::to_string(c.chest_before) + "%") << "the progress before";

    stage.Run(1.1f);
    EXPECT_EQ(stage.Percent(), c.counted);
    EXPECT_EQ(stage.win().SkinPanel->Owner().ActiveSelf(), c.opens);
    EXPECT_EQ(stage.win().claimChest->Owner().ActiveSelf(), c.opens);
    stage.Run(0.6f);
    // By 1.7 s an opened chest has started again from 0, while one that stayed shut keeps its 10.
    EXPECT_EQ(GameBase::ChestWinReward(), c.opens ? 0 : c.chest_stored);
    // Read again after the timed steps, since a second payment there would show as level 3 and 200
    // coins.
    EXPECT_EQ(GameBase::CurrentLevel(), 2) << "paid once";
    EXPECT_EQ(GameBase::TotalCoin(), kCoinPerLevel) << "paid once";
  }
}

// The box the arrow entered last picks the multiplier; before any box it is the outer boxes'.
TEST(WinScreen, TheBonusPaysTheMultiplierOfTheArrowsBox) {
  struct Case {
    std::vector<std::string> entered;
    int multiplier;
  };
  // "Rim" is no box, so it must leave the multiplier alone: after Box3 it stays 4, and with
  // nothing before it, it stays 2.
  for (const Case& c :
       {Case{{}, 2}, Case{{"Box1"}, 2}, Case{{"Box2"}, 3}, Case{{"Box3"}, 4}, Case{{"Box4"}, 3},
        Case{{"Box5"}, 2}, Case{{"Box3", "Rim"}, 4}, Case{{"Rim"}, 2}}) {
    SCOPED_TRACE(c.entered.empty() ? "no box" : c.entered.back());
    Stage stage;
    stage.Show<WinPopup>();
    for (const std::string& box : c.entered) stage.EnterBox(box);
    // The label follows the multiplier on a frame, so one has to pass before it is read.
    stage.Run(kFrame);
    EXPECT_EQ(stage.win().textMoneyBonus->text, std::to_string(c.multiplier * kCoinPerLevel));
    stage.TapWin("Bonus");
    AdsManager::OnRewardAdCompleted();
    // The total includes the 100 the show already paid. At Box3 it ends at 400, so the bonus
    // itself added 300.
    EXPECT_EQ(GameBase::TotalCoin(), c.multiplier * kCoinPerLevel);
  }
}

TEST(WinScreen, TheBonusPaysOnlyForAWatchedAd) {
  enum class Viewer { NoAd, Skips, Watches };
  struct Case {
    Viewer viewer;
    int coins;
    bool bonus_left;
    bool arrow_swings;
  };
  // Box2 triples the win: a watched ad brings the total to 300, while the other two viewers keep
  // the 100 from the show and can still try for the bonus.
  for (const Case& c : {Case{Viewer::NoAd, kCoinPerLevel, true, true},
                        Case{Viewer::Skips, kCoinPerLevel, true, true},
                        Case{Viewer::Watches, 3 * kCoinPerLevel, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.viewer));
    Stage stage;
    stage.ads->ready = c.viewer != Viewer::NoAd;
    stage.Show<WinPopup>();
    stage.EnterBox("Box2");
    stage.Run(kFrame);
    stage.TapWin("Bonus");
    // With no ad ready neither event is sent, as no ad has run that could end.
    if (c.viewer == Viewer::Skips) AdsManager::OnRewardedAdSkipped({});
    if (c.viewer == Viewer::Watches) AdsManager::OnRewardAdCompleted();
    EXPECT_EQ(GameBase::TotalCoin(), c.coins);
    EXPECT_EQ(stage.win().AdsBtn->Owner().ActiveSelf(), c.bonus_left);

    // One frame is enough to tell a swinging arrow from a stopped one. The comparison is exact, so
    // a stopped arrow has to keep its x unchanged.
    const float before = CanvasPlace::Get(stage.arrow().Owner()).x;
    stage.Run(kFrame);
    EXPECT_EQ(CanvasPlace::Get(stage.arrow().Owner()).x != before, c.arrow_swings);
  }
}

// An opened chest's offer waits on screen until it is paid or declined: an ad that is not
// ready or is skipped leaves it there, and once paid it never pays again.
TEST(WinScreen, AnOpenedChestPaysOnceForAWatchedAd) {
  enum class Viewer { NoAd, Skips, Watches };
  struct Case {
    Viewer viewer;
    bool paid;
  };
  for (const Case& c :
       {Case{Viewer::NoAd, false}, Case{Viewer::Skips, false}, Case{Viewer::Watches, true}}) {
    SCOPED_TRACE(static_cast<int>(c.viewer));
    Stage stage;
    // The show adds 10 to this, which fills the chest.
    GameBase::SetChestWinReward(90);
    stage.ads->ready = c.viewer != Viewer::NoAd;
    stage.Show<WinPopup>();
    stage.Run(1.0f);  // the offer is up, the timed result step has not come
    stage.TapWin("ClaimChest");
    if (c.viewer == Viewer::Skips) AdsManager::OnRewardedAdSkipped({});
    if (c.viewer == Viewer::Watches) AdsManager::OnRewardAdCompleted();
    WinPopup& win = stage.win();
    EXPECT_EQ(win.claimChest->Owner().ActiveInHierarchy(), !c.paid) << "the offer stays";
    EXPECT_EQ(stage.Percent(), c.paid ? "0%" : "100%");
    // The new store starts with skin 0 worn, so any other number means that a skin was granted.
    EXPECT_EQ(GameBase::CurrentSkinMain() != 0, c.paid) << "the player wears the skin";

    // Whatever came first, the chest pays one skin at most.
    stage.ads->ready = true;
    stage.Run(1.0f);
    // The viewers who have not been paid now watch an ad through, so from here on all three cases
    // have had their one skin.
    if (!c.paid) {
      stage.TapWin("ClaimChest");
      AdsManager::OnRewardAdCompleted();
    }
    const int granted = GameBase::CurrentSkinMain();
    const SkinData* skin = stage.catalogue->GetSkinData(granted);
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->IsUnlocked());
    // Called on the popup rather than through its button, so it is the popup's own state that has
    // to stop a second grant.
    win.ClaimChest();  // a second claim, as a stray tap would
    AdsManager::OnRewardAdCompleted();
    EXPECT_EQ(GameBase::CurrentSkinMain(), granted);
    EXPECT_EQ(GameBase::TotalCoin(), kCoinPerLevel) << "a skin, not coins";
  }
}

// A claim before the timed result step grants a locked coin skin, the one the preview then
// shows, whatever the last screen left behind; the later steps leave the grant alone.
TEST(WinScreen, AnEarlyClaimGrantsTheSkinOnThePreview) {
  Stage stage;
  GameBase::SetChestWinReward(90);
  stage.Show<WinPopup>();
  // Planted after the show, so the show cannot overwrite it, and before the timed step, so the
  // claim has to replace it.
  stage.win().skinID = MainSkin::kMaleSkinId;  // stale: no coin skin of hers
  stage.Run(1.0f);
  stage.TapWin("ClaimChest");
  // Read between the tap and the end of the ad: the skin is settled when the claim is made, not
  // when it is paid.
  const int shown = stage.win().skinID;
  const SkinData* skin = stage.catalogue->GetSkinData(shown);
  ASSERT_NE(skin, nullptr);
  EXPECT_FALSE(skin->IsUnlocked()) << "a locked skin is offered";
  EXPECT_TRUE(stage.win().mainView->ActiveSelf()) << "and shown";
  AdsManager::OnRewardAdCompleted();
  // Takes the screen past its timed result step, which must not pick another skin over the granted
  // one.
  stage.Run(1.0f);
  EXPECT_EQ(GameBase::CurrentSkinMain(), shown);
  EXPECT_TRUE(skin->IsUnlocked());
  EXPECT_EQ(stage.win().skinID, shown) << "the preview keeps the granted skin";
}

// With no coin skin left the chest offers 5000 coins, once.
TEST(WinScreen, TheCoinOfferPaysOnce) {
  Stage stage;
  // Done before the show, so the popup finds no locked skin when it picks its offer.
  stage.catalogue->UnlockAllSkins();
  GameBase::SetChestWinReward(90);
  stage.Show<WinPopup>();
  stage.Run(1.6f);
  ASSERT_TRUE(stage.win().Get5kCoin->ActiveSelf());
  // The second round sends a completed ad as well, yet the total must stay at 5100.
  for (int tap = 0; tap < 2; ++tap) {
    stage.win().ClaimChest();  // its button, pressed twice
    AdsManager::OnRewardAdCompleted();
  }
  EXPECT_EQ(GameBase::TotalCoin(), kCoinPerLevel + WinPopup::kChestCoins);
  EXPECT_FALSE(stage.win().Get5kCoin->ActiveSelf());
}

// The two stages live in separate blocks, so the first is gone before the second makes its own
// store current.
TEST(WinScreen, NextPlaysOnAndHomeGoesToTheHub) {
  {
    Stage stage;
    stage.Show<WinPopup>();
    stage.TapWin("Next");
    // Checked before any frame runs: the level starts within the tap, while the win screen is
    // still closing.
    EXPECT_EQ(stage.Starts(), 1) << "the next level started";
    EXPECT_EQ(stage.manager->TotalLevelWin(), 1);
    // Keeps a second tap during the closing from starting another level.
    EXPECT_FALSE(stage.win().tabContinue->interactable);
    stage.Run(0.5f);
    EXPECT_EQ(stage.stack->Current(), nullptr) << "the win screen closed";
  }
  {
    Stage stage;
    stage.Show<WinPopup>();
    stage.TapWin("Home");
    stage.Run(0.5f);
    EXPECT_EQ(stage.stack->Current(), stage.stack->MainPopup());
    EXPECT_EQ(stage.Starts(), 0);
    EXPECT_EQ(stage.manager->TotalLevelWin(), 0) << "home counts no won level";
    EXPECT_EQ(GameBase::CurrentLevel(), 2) << "the win stays paid";
  }
}

TEST(LoseScreen, TryAgainSkipAndHome) {
  struct Case {
    const char* button;
    bool ad_ready;
    int level;
    int starts;
    bool home;
  };
  // Trying again replays level 1. Skipping moves to level 2 and starts it, but without an ad it
  // changes nothing and the lose screen stays.
  for (const Case& c : {Case{"TryAgain", true, 1, 1, false}, Case{"Skip", true, 2, 1, false},
                        Case{"Skip", false, 1, 0, false}, Case{"Home", true, 1, 0, true}}) {
    SCOPED_TRACE(std::string(c.button) + (c.ad_ready ? "" : " without an ad"));
    Stage stage;
    // Set ahead of the show, because the skip button's state is checked right after it.
    stage.ads->ready = c.ad_ready;
    stage.Show<LosePopup>();
    EXPECT_EQ(stage.lose().skipBtn->interactable, c.ad_ready);
    stage.TapLose(c.button);
    // Sent whichever button was tapped. After TryAgain and Home no reward is waiting, so it must
    // not move the level or start a game.
    AdsManager::OnRewardAdCompleted();
    stage.Run(0.5f);
    EXPECT_EQ(GameBase::CurrentLevel(), c.level);
    EXPECT_EQ(stage.Starts(), c.starts);
    EXPECT_EQ(stage.stack->Current() == stage.stack->MainPopup(), c.home);
  }
}

}  // namespace
