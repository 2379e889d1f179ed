// The shop over the home: free coins for a watched ad, paid with the fly's first coin and never
// lost when the fly ends early; its button answers only while the shop shows; and the counter's
// plus opens it.
#include "screens/shop/shop_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/coin_generation.h"
#include "screens/hand_ads.h"
#include "screens/home_stage.h"
#include "screens/open_shop_popup_btn.h"
#include "state/ads_manager.h"
#include "state/config.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Game_Base::Data::Config;
using screens_test::HandAds;
using screens_test::HomeStage;
using Tovima::UI::Popups::ShopPopup;

constexpr int kFreeCoins = 1000;
// Seconds to run on after a payment, so that a second one from the later coins would show in the
// balance.
constexpr float kWholeFly = 3;

using screens_test::Rect;

// Unlike a bare HomeStage, this one starts itself and shows the home in its constructor. The ads
// and the coin amount are therefore set first, and a test can open the shop straight away.
struct ShopStage : HomeStage {
  ShopStage() {
    services::Current().SetAds(hand_ads);
    Config::SetFreeCoinOnIAP(kFreeCoins);
    shop = &AddPopup<ShopPopup>("ShopPopup");
    engine::GameObject& group = *shop->animatedGroup;
    shop->freeCoinAdBtn = Rect(group, "FreeCoins").AddComponent<engine::Button>();
    shop->txtFreeCoin = Rect(group, "Amount").AddComponent<engine::Text>();
    engine::GameObject& counter_coin = Rect(group, "CounterCoin");
    engine::GameObject& fly = Rect(group, "CoinFly");
    coins = &fly.AddComponent<CoinGeneration>();
    coins->overlay = Rect(fly, "Overlay");
    engine::GameObject& coin = Rect(fly, "CoinTemplate");
    coin.AddComponent<engine::Image>();
    coin.KeepAsTemplate();
    coins->coinPrefab = coin;
    // Coins leave from the ad button and land on the counter's coin.
    coins->from = shop->freeCoinAdBtn->Owner();
    coins->to = counter_coin;
    shop->CoinGeneration = *coins;
    // The home's coin counter plus.
    plus = &Rect(*home->animatedGroup, "AddCoins").AddComponent<engine::Button>();
    plus->Owner().AddComponent<Tovima::UI::OpenShopPopupBtn>();
    Start();
    ShowHome(false);
  }
  void Open() { stack->Show<ShopPopup>(false); }

  std::shared_ptr<HandAds> hand_ads = std::make_shared<HandAds>();
  ShopPopup* shop = nullptr;
  CoinGeneration* coins = nullptr;
  engine::Button* plus = nullptr;
};

TEST(ShopPopup, FreeCoinsArePaidWithTheFirstCoinForAWatchedAd) {
  enum class Viewer { NoAd, Skips, Watches };
  struct Case {
    Viewer viewer;
    int coins;
  };
  for (const Case& c :
       {Case{Viewer::NoAd, 0}, Case{Viewer::Skips, 0}, Case{Viewer::Watches, kFreeCoins}}) {
    SCOPED_TRACE(static_cast<int>(c.viewer));
    ShopStage stage;
    // Without a ready ad neither callback below is called, so the click alone must start no fly
    // and pay nothing.
    stage.hand_ads->ready = c.viewer != Viewer::NoAd;
    stage.Open();
    EXPECT_EQ(stage.shop->txtFreeCoin->text, std::to_string(kFreeCoins));
    stage.shop->freeCoinAdBtn->Click();
    // The test plays the viewer's part by raising the outcome itself; the click only asks for the
    // ad.
    if (c.viewer == Viewer::Skips) AdsManager::OnRewardedAdSkipped({});
    if (c.viewer == Viewer::Watches) AdsManager::OnRewardAdCompleted();
    EXPECT_EQ(GameBase::TotalCoin(), 0) << "not before a coin lands";
    EXPECT_EQ(stage.coins->IsFlying(), c.viewer == Viewer::Watches);

    // Steps a frame at a time to stop at the first landing, where the whole 1000 must already be
    // paid, not a share for one coin. In the other two cases nothing flies and the loop is
    // skipped.
    while (stage.coins->IsFlying() && stage.coins->numberCoinMoveDone == 0)
      stage.Run(HomeStage::kFrame);
    EXPECT_EQ(GameBase::TotalCoin(), c.coins);
    stage.Run(kWholeFly);
    EXPECT_EQ(GameBase::TotalCoin(), c.coins) << "paid once";
    EXPECT_TRUE(stage.shop->freeCoinAdBtn->interactable) << "another video may follow";
  }
}

TEST(ShopPopup, ClosingTheShopWhileTheCoinsFlyPaysThemAtOnce) {
  ShopStage stage;
  stage.Open();
  stage.shop->freeCoinAdBtn->Click();
  AdsManager::OnRewardAdCompleted();
  // Long enough to be in the fly, too short for a coin to land. The assertion below makes sure of
  // that, or the payment after closing would prove nothing.
  stage.Run(0.2f);
  ASSERT_EQ(GameBase::TotalCoin(), 0);
  stage.shop->Close();
  stage.Run(0.5f);
  EXPECT_EQ(GameBase::TotalCoin(), kFreeCoins);
  EXPECT_FALSE(stage.coins->overlay->ActiveSelf());
  stage.Run(kWholeFly);
  EXPECT_EQ(GameBase::TotalCoin(), kFreeCoins);
}

TEST(ShopPopup, TheButtonAnswersOnlyWhileTheShopShowsAndThePlusOpensIt) {
  ShopStage stage;
  stage.plus->Click();
  EXPECT_EQ(stage.stack->Current(), stage.shop);
  stage.shop->freeCoinAdBtn->Click();
  EXPECT_EQ(stage.hand_ads->shown, 1);

  // Click() on the button still works from here with the shop away, so an unchanged count means
  // that the shop has stopped listening.
  stage.stack->Dismiss<ShopPopup>(false);
  stage.shop->freeCoinAdBtn->Click();
  EXPECT_EQ(stage.hand_ads->shown, 1) << "no ad from a closed shop";
  // Shown again, it listens once, not twice.
  stage.plus->Click();
  // A listener left over from the first show would ask twice for this one click and bring the
  // count to 3.
  stage.shop->freeCoinAdBtn->Click();
  EXPECT_EQ(stage.hand_ads->shown, 2);
}

}  // namespace
