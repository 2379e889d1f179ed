// The daily reward screen and the shop as the game builds them: every control a player (and the
// test driver) knows by name reaches its screen, and the coins fly into the screen's own counter.
#include "content/daily_screen.h"

#include "content/home_screen.h"
#include "content/shop_screen.h"
#include "content/ui_kit.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/button.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/coin_generation.h"
#include "screens/daily/daily_popup.h"
#include "screens/shop/shop_popup.h"
#include "services/ads/ads.h"
#include "services/services.h"
#include "state/game_base.h"

#include "content/named_object.h"
#include "screens/hand_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Tovima::UI::Popups::DailyPopup;
using Tovima::UI::Popups::PopupController;
using Tovima::UI::Popups::ShopPopup;

using content_test::Named;
using screens_test::HandAds;

struct Screens {
  Screens() {
    // Comes before any screen is built, so they start from an empty store and what they save stays
    // in memory.
    store->MakeCurrent();
    services::Current().SetAds(ads);
    engine::GameObject& popups = content::RootCanvas(world.CreateObject("Popups"), 0);
    stack = &popups.AddComponent<PopupController>();
    content::BuildHomeScreen(popups);
    content::BuildDailyScreen(popups);
    content::BuildShopScreen(popups);
    world.Wake(popups);
    stack->Initialize();
  }
  // The services outlive this struct, and later tests must not find its ads still set.
  ~Screens() { services::Current().SetAds(nullptr); }

  // The named control must carry a Button of its own.
  void Tap(const engine::GameObject& screen, const std::string& name) {
    engine::GameObject* control = Named(screen, name);
    ASSERT_NE(control, nullptr) << name;
    control->GetComponent<engine::Button>()->Click();
  }
  DailyPopup& Daily() const { return stack->GetPopup<DailyPopup>(); }
  ShopPopup& Shop() const { return stack->GetPopup<ShopPopup>(); }

  // The store and ads are declared before the world, so they are destroyed after it and its
  // screens.
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  std::shared_ptr<HandAds> ads = std::make_shared<HandAds>();
  engine::World world;
  PopupController* stack = nullptr;
};

TEST(DailyScreen, EveryControlReachesItsScreenAndTheCoinsFlyToItsCounter) {
  Screens screens;
  screens.stack->Show<DailyPopup>(false);
  const engine::GameObject& daily = screens.Daily().Owner();
  ASSERT_EQ(screens.Daily().dailyRewardItems.size(), 7u);
  screens.Tap(daily, "Day1");
  EXPECT_EQ(GameBase::TotalClaimedDays(), 1);
  // The coins are credited at the claim: they count already while the flight checked below is
  // still under way.
  EXPECT_GT(GameBase::TotalCoin(), 0);
  CoinGeneration& fly = *screens.Daily().coinGeneration;
  EXPECT_TRUE(fly.IsFlying());
  // The two null checks come first, since a missing counter would otherwise equal the null parent
  // of a target at the root.
  EXPECT_TRUE(fly.to && Named(daily, "Coins") && fly.to->Parent() == Named(daily, "Coins"))
      << "the coins land on the daily screen's own counter";

  // The counter's plus opens the shop over it, which puts the daily screen away.
  screens.Tap(daily, "AddCoins");
  EXPECT_EQ(screens.stack->Current(), &screens.Shop());
  const engine::GameObject& shop = screens.Shop().Owner();
  screens.Tap(shop, "FreeCoins");
  EXPECT_EQ(screens.ads->shown, 1);
  screens.Tap(shop, "Close");
  EXPECT_NE(screens.stack->Current(), &screens.Shop());

  // Shown anew, so the check of Close does not depend on what the shop left on top.
  screens.stack->Show<DailyPopup>(false);
  screens.Tap(daily, "Close");
  EXPECT_NE(screens.stack->Current(), &screens.Daily());
}

}  // namespace
