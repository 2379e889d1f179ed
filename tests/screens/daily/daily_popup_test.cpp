// The daily reward screen over the home: what a claim pays and how the cells show it, the claim
// worth five times after an ad, the skin of the last day, and the two ways a day could be paid
// wrongly: twice, by a press that is no longer due, or not at all, when the coin fly that pays
// it ends early.
#include "screens/daily/daily_popup.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/event_dispatcher.h"
#include "screens/coin_generation.h"
#include "screens/daily/daily_reward_item.h"
#include "screens/hand_ads.h"
#include "screens/home_stage.h"
#include "state/ads_manager.h"
#include "state/daily_reward_manager.h"
#include "state/game_base.h"
#include "state/skin_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using screens_test::HandAds;
using screens_test::HomeStage;
using Tovima::UI::Popups::DailyPopup;

constexpr int kDays = DailyRewardManager::kStreakDays;
constexpr int kDailySkin = 5;
constexpr float kWholeFly = 3;

// Ten coins a day times the day; the last day is the skin, or seventy coins once it is taken.
std::shared_ptr<DailyRewardConfig> Table() {
  auto table = std::make_shared<DailyRewardConfig>();
  for (int day = 1; day <= kDays; ++day) {
    DailyData entry;
    entry.DayIndex = day;
    entry.DailyRewardType = day == kDays ? DailyRewardType::GetSkin : DailyRewardType::GetCoin;
    entry.MoneyValue = 10 * day;
    entry.CoinIcon = {"coins" + std::to_string(day), {100, 80}, {}};
    if (day == kDays) entry.ImageSkin = {"skin", {300, 300}, {}};
    table->DailyDatas.push_back(entry);
  }
  return table;
}

std::shared_ptr<SkinConfig> Skins() {
  auto skins = std::make_shared<SkinConfig>();
  for (const auto& [id, type] : {std::pair{0, SkinType::None}, {kDailySkin, SkinType::Daily}}) {
    SkinData skin;
    skin.Id = id;
    skin.SkinType = type;
    skins->SkinDatas.push_back(skin);
  }
  return skins;
}

using screens_test::Rect;

// The home with the daily screen built as the content builds it, over a table and a skin
// catalogue of the test's own.
struct DailyStage : HomeStage {
  DailyStage() {
    services::Current().SetAds(hand_ads);
    engine::GameObject& manager = world.CreateObject("DailyRewardManager");
    manager.AddComponent<DailyRewardManager>().DailyRewardConfig = Table();
    daily = &AddPopup<DailyPopup>("DailyPopup");
    engine::GameObject& group = *daily->animatedGroup;
    for (int day = 1; day <= kDays; ++day) daily->dailyRewardItems.emplace_back(Cell(group, day));
    daily->claimDay = Button(group, "Claim", [this] { daily->ClaimDay(); });
    daily->buttonAds = Button(group, "ClaimX5", [this] { daily->OnAdsDailyClaim(); });
    daily->txtX5 = Rect(group, "X5Amount").AddComponent<engine::Text>();
    counterCoin = &Rect(group, "CounterCoin");
    engine::GameObject& fly = Rect(group, "CoinFly");
    coins = &fly.AddComponent<CoinGeneration>();
    coins->overlay = Rect(fly, "Overlay");
    engine::GameObject& coin = Rect(fly, "CoinTemplate");
    coin.AddComponent<engine::Image>();
    coin.KeepAsTemplate();
    coins->coinPrefab = coin;
    coins->from = daily->buttonAds->Owner();
    coins->to = *counterCoin;
    daily->coinGeneration = *coins;
    Start({&manager});
    Run(kFrame);  // the manager's start
  }

  DailyRewardItem& Cell(engine::GameObject& group, int day) {
    engine::GameObject& cell = Rect(group, "DayCell" + std::to_string(day));
    auto& item = cell.AddComponent<DailyRewardItem>();
    item.dayIndex = day;
    item.skinConfig = skins;
    item.backgroundBoder = Rect(cell, "Ring");
    item.buttonClaim = Button(cell, "Day" + std::to_string(day), [&item] { item.OnClaimClick(); });
    item.image = Rect(item.buttonClaim->Owner(), "Picture").AddComponent<engine::Image>();
    item.txtValue = Rect(item.buttonClaim->Owner(), "Amount").AddComponent<engine::Text>();
    item.mask = Rect(cell, "Claimed");
    item.textDayIndex = Rect(cell, "Name").AddComponent<engine::Text>();
    return item;
  }
  engine::Button& Button(engine::GameObject& parent, const std::string& name,
                         std::function<void()> click) {
    auto& button = Rect(parent, name).AddComponent<engine::Button>();
    button.AddListener(std::move(click));
    return button;
  }

  // The last claim `days_ago`, with `streak` days claimed.
  static void Streak(int streak, int days_ago) {
    GameBase::SetTotalClaimedDays(streak);
    GameBase::SetClaimedDay(static_cast<int>(kToday) - days_ago);
  }
  void SetToday(int64_t day) {
    world.SetWallClock(
        std::make_unique<engine::SteppedWallClock>(static_cast<double>(day) * 86400.0 + 43200));
  }
  void Open() {
    ShowHome(false);
    stack->Show<DailyPopup>(false);
  }
  DailyRewardItem& Day(int day) const { return *daily->dailyRewardItems[day - 1]; }
  bool Shown(const engine::Handle<engine::Button>& button) const {
    return button->Owner().ActiveSelf();
  }
  // Runs until the fly's first coin has landed, and answers the balance just before it did.
  int RunToFirstCoin() {
    int before = GameBase::TotalCoin();
    for (float t = 0; t < kWholeFly && coins->numberCoinMoveDone == 0; t += kFrame) {
      before = GameBase::TotalCoin();
      world.Tick(kFrame);
    }
    return before;
  }

  std::shared_ptr<HandAds> hand_ads = std::make_shared<HandAds>();
  std::shared_ptr<SkinConfig> skins = Skins();
  DailyPopup* daily = nullptr;
  CoinGeneration* coins = nullptr;
  engine::GameObject* counterCoin = nullptr;
};

TEST(DailyPopup, AClaimPaysItsDayAndTheCellsFollowTheStreak) {
  struct Case {
    const char* what;
    const char* control;
  };
  for (const Case& c : {Case{"the screen's claim", "Claim"}, Case{"the day's own tile", "Day3"}}) {
    SCOPED_TRACE(c.what);
    DailyStage stage;
    DailyStage::Streak(2, 1);
    GameBase::SetTotalCoin(1000);
    GameBase::SetisClaimDaily(1);
    stage.Open();
    EXPECT_TRUE(stage.Shown(stage.daily->claimDay));
    EXPECT_TRUE(stage.Shown(stage.daily->buttonAds));
    EXPECT_EQ(stage.daily->txtX5->text, "150");
    for (int day = 1; day <= kDays; ++day) {
      SCOPED_TRACE(day);
      const DailyRewardItem& cell = stage.Day(day);
      EXPECT_EQ(cell.textDayIndex->text, "DAY " + std::to_string(day));
      EXPECT_EQ(cell.mask->ActiveSelf(), day < 3);
      EXPECT_EQ(cell.backgroundBoder->ActiveSelf(), day == 3);
      if (day >= 3) {
        EXPECT_EQ(cell.buttonClaim->interactable, day == 3);
      }
    }

    engine::GameObject* pressed = stage.daily->Owner().FindDescendant(c.control);
    pressed->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(GameBase::TotalCoin(), 1030);
    EXPECT_EQ(GameBase::TotalClaimedDays(), 3);
    EXPECT_EQ(GameBase::ClaimedDay(), HomeStage::kToday);
    EXPECT_EQ(GameBase::isClaimDaily(), 0);
    EXPECT_TRUE(stage.Day(3).mask->ActiveSelf());
    EXPECT_FALSE(stage.Shown(stage.daily->claimDay));
    EXPECT_FALSE(stage.Shown(stage.daily->buttonAds));
    // The coins fly from the claimed day to the counter; they were paid by the claim.
    EXPECT_TRUE(stage.coins->IsFlying());
    EXPECT_EQ(stage.coins->from.TryGet(), &stage.Day(3).buttonClaim->Owner());
    stage.Run(kWholeFly);
    EXPECT_EQ(GameBase::TotalCoin(), 1030);

    // Opened again the same day, nothing waits.
    stage.stack->Dismiss<DailyPopup>(false);
    stage.Open();
    EXPECT_FALSE(stage.Shown(stage.daily->claimDay));
    EXPECT_FALSE(stage.Shown(stage.daily->buttonAds));
    EXPECT_FALSE(stage.Day(4).buttonClaim->interactable);
    EXPECT_TRUE(stage.Day(3).mask->ActiveSelf());
  }
}

TEST(DailyPopup, FiveTimesThePayIsPaidOnlyForAWatchedAd) {
  enum class Viewer { NoAd, Skips, Watches };
  struct Case {
    Viewer viewer;
    int coins;
    int streak;
  };
  for (const Case& c :
       {Case{Viewer::NoAd, 0, 0}, Case{Viewer::Skips, 0, 0}, Case{Viewer::Watches, 50, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.viewer));
    DailyStage stage;
    stage.hand_ads->ready = c.viewer != Viewer::NoAd;
    stage.Open();
    stage.daily->buttonAds->Click();
    EXPECT_EQ(stage.hand_ads->shown, c.viewer == Viewer::NoAd ? 0 : 1);
    if (c.viewer == Viewer::Skips) AdsManager::OnRewardedAdSkipped({});
    if (c.viewer == Viewer::Watches) AdsManager::OnRewardAdCompleted();
    EXPECT_EQ(GameBase::TotalClaimedDays(), c.streak);
    EXPECT_EQ(stage.Shown(stage.daily->buttonAds), c.viewer != Viewer::Watches);
    EXPECT_EQ(stage.Shown(stage.daily->claimDay), c.viewer != Viewer::Watches);

    // The five-fold pay lands with the first coin, once.
    EXPECT_EQ(stage.RunToFirstCoin(), 0);
    EXPECT_EQ(GameBase::TotalCoin(), c.coins);
    stage.Run(kWholeFly);
    EXPECT_EQ(GameBase::TotalCoin(), c.coins);
    if (c.viewer == Viewer::Watches) {
      EXPECT_TRUE(stage.Day(1).mask->ActiveSelf());
      EXPECT_FALSE(stage.Day(2).buttonClaim->interactable);
    } else {
      // Without the ad the day is still there to claim the plain way.
      stage.daily->claimDay->Click();
      EXPECT_EQ(GameBase::TotalCoin(), 10);
    }
  }
}

TEST(DailyPopup, TheLastDayGivesTheSkinOnceAndCoinsAfterThat) {
  DailyStage stage;
  DailyStage::Streak(6, 1);
  stage.Open();
  const DailyRewardItem& last = stage.Day(kDays);
  EXPECT_EQ(last.image->sprite.path, "skin");
  EXPECT_EQ(last.image->Rect().Size(), engine::Vec2(300, 300));
  EXPECT_FLOAT_EQ(last.image->GetTransform().LocalScale().x, DailyRewardItem::kSkinCardScale);
  EXPECT_FALSE(last.txtValue->Owner().ActiveSelf());
  EXPECT_FALSE(stage.Shown(stage.daily->buttonAds)) << "no five-fold skin";

  stage.daily->claimDay->Click();
  EXPECT_TRUE(stage.skins->GetSkinData(kDailySkin)->IsUnlocked());
  EXPECT_EQ(GameBase::CurrentSkinMain(), kDailySkin);
  EXPECT_EQ(GameBase::IsGetSkinDaily(), 1);
  EXPECT_EQ(GameBase::TotalCoin(), 0);
  EXPECT_FALSE(stage.coins->IsFlying()) << "a skin shows no coins";

  // A later streak's last day pays its coins, with the five-fold claim on offer.
  stage.stack->Dismiss<DailyPopup>(false);
  stage.SetToday(HomeStage::kToday + 1);
  GameBase::SetTotalClaimedDays(6);
  stage.Open();
  EXPECT_EQ(last.image->sprite.path, "coins7");
  EXPECT_EQ(last.image->Rect().Size(), engine::Vec2(100, 80));
  EXPECT_FLOAT_EQ(last.image->GetTransform().LocalScale().x, DailyRewardItem::kSkinDayCoinScale);
  EXPECT_EQ(last.txtValue->text, "70");
  EXPECT_TRUE(stage.Shown(stage.daily->buttonAds));
  stage.daily->claimDay->Click();
  EXPECT_EQ(GameBase::TotalCoin(), 70);
  EXPECT_TRUE(stage.coins->IsFlying());
}

// A day is paid only while it is the one due today, whatever button is pressed when.
TEST(DailyPopup, NoPressPaysADayTwice) {
  struct Case {
    const char* what;
    std::function<void(DailyStage&)> presses;
  };
  const auto claim = [](DailyStage& stage) { stage.daily->claimDay->Click(); };
  const auto tile = [](DailyStage& stage) { stage.Day(3).buttonClaim->Click(); };
  for (const Case& c : {
           Case{"the tile pressed twice",
                [&](DailyStage& stage) {
                  tile(stage);
                  tile(stage);
                }},
           Case{"the screen's claim after the tile's",
                [&](DailyStage& stage) {
                  tile(stage);
                  claim(stage);
                }},
           // Back before the last claim's day, the day on screen is no longer due.
           Case{"the clock set back before the last claim, then on again",
                [&](DailyStage& stage) {
                  stage.SetToday(HomeStage::kToday - 2);
                  claim(stage);
                  stage.SetToday(HomeStage::kToday);
                  tile(stage);
                }},
           Case{"an ad's reward after the plain claim",
                [&](DailyStage& stage) {
                  stage.daily->buttonAds->Click();
                  claim(stage);
                  AdsManager::OnRewardAdCompleted();
                }},
       }) {
    SCOPED_TRACE(c.what);
    DailyStage stage;
    DailyStage::Streak(2, 1);
    stage.Open();
    c.presses(stage);
    stage.Run(kWholeFly);
    EXPECT_EQ(GameBase::TotalCoin(), 30);
    EXPECT_EQ(GameBase::TotalClaimedDays(), 3);
    EXPECT_EQ(GameBase::ClaimedDay(), HomeStage::kToday);
  }
}

// The five-fold pay waits for the first coin; if the fly ends before it, it is paid then.
TEST(DailyPopup, TheFiveFoldPayIsNeverLost) {
  struct Case {
    const char* what;
    std::function<void(DailyStage&)> cut;
  };
  for (const Case& c : {
           Case{"another fly",
                [](DailyStage& stage) { stage.daily->GenerateCoin(*stage.counterCoin); }},
           Case{"the screen closed",
                [](DailyStage& stage) { stage.stack->Dismiss<DailyPopup>(false); }},
           Case{"every tween killed", [](DailyStage& stage) { stage.world.Tweens().KillAll(); }},
       }) {
    SCOPED_TRACE(c.what);
    DailyStage stage;
    stage.Open();
    stage.daily->buttonAds->Click();
    AdsManager::OnRewardAdCompleted();
    stage.Run(0.2f);
    ASSERT_EQ(stage.coins->numberCoinMoveDone, 0) << "cut before the first coin lands";
    c.cut(stage);
    stage.Run(HomeStage::kFrame);
    EXPECT_EQ(GameBase::TotalCoin(), 50);
    // The overlay goes with the cut fly; only a new fly brings it back.
    EXPECT_EQ(stage.coins->overlay->ActiveSelf(), stage.coins->IsFlying());
    stage.Run(kWholeFly);
    EXPECT_EQ(GameBase::TotalCoin(), 50) << "paid once";
  }
}

TEST(DailyPopup, TheFiveFoldPayIsSavedWhenTheWindowCloses) {
  auto stage = std::make_unique<DailyStage>();
  stage->Open();
  stage->daily->buttonAds->Click();
  AdsManager::OnRewardAdCompleted();
  stage->Run(0.2f);
  ASSERT_EQ(GameBase::TotalCoin(), 0);
  // The store outlives the world, as the game's does.
  const std::unique_ptr<engine::PrefStore> store = std::move(stage->store);
  stage.reset();
  EXPECT_EQ(store->GetInt(GameBase::TOTAL_COIN, 0), 50);
}

}  // namespace
