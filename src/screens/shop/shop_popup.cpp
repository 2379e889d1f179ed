/*
 * Offers free coins for a rewarded ad, with the home's main view put away and the skin, daily and
 * room popups dismissed. Showing the screen makes the button's listener answer and dismissing it
 * makes it silent, through listening_. The ad's callback starts a coin fly that is handed the
 * payment, or pays directly when there is no CoinGeneration.
 */
#include "screens/shop/shop_popup.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/coin_generation.h"
#include "screens/daily/daily_popup.h"
#include "screens/main_popup.h"
#include "screens/rooms/room_popup.h"
#include "screens/skins/skin_popup.h"
#include "state/ads_manager.h"
#include "state/analytics_manager.h"
#include "state/config.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

#include <memory>
#include <string>

namespace Tovima::UI::Popups {

using Game_Base::Data::Config;

void ShopPopup::OnCloned(const engine::CloneMap& map) {
  map.Remap(freeCoinAdBtn);
  map.Remap(CoinGeneration);
  map.Remap(txtFreeCoin);
  // The copy's button holds no listener of the copy yet.
  listenerAdded_ = false;
  listening_ = false;
}

void ShopPopup::BeforeShow(const std::any&) {
  if (::MainPopup* home = Home()) home->DeActiveMainView();
  if (txtFreeCoin) txtFreeCoin->text = std::to_string(Config::FreeCoinOnIAP());
  if (freeCoinAdBtn && !listenerAdded_) {
    // The listener holds a handle and not a bare pointer, so a press that comes after the popup is
    // gone does nothing.
    freeCoinAdBtn->AddListener([self = engine::Handle<ShopPopup>(this)] {
      if (self && self->listening_) self->FreeCoinBtnPressedressed();
    });
    listenerAdded_ = true;
  }
  listening_ = true;
  Controller().Dismiss<SkinPopup>(true);
  Controller().Dismiss<DailyPopup>(true);
  Controller().Dismiss<RoomPopup>(true);
}

void ShopPopup::BeforeDismiss() {
  if (::MainPopup* home = Home()) home->ActiveMainView();
  listening_ = false;
  BasePopup::BeforeDismiss();
}

void ShopPopup::FreeCoinBtnPressedressed() {
  AdsManager::ShowRewardedAd([this] {
    AnalyticsManager::LogEventVideoRewardIAPShop();
    const int coins = Config::FreeCoinOnIAP();
    // Paid by the first coin that lands, or by the fly's end if it is cut short first.
    auto paid = std::make_shared<bool>(false);
    // Copies of this callback share one flag through the shared pointer, so two calls with coins =
    // 100 still add 100, not 200.
    auto pay = [paid, coins] {
      if (*paid) return;
      *paid = true;
      GameBase::AddTotalCoin(coins);
    };
    if (CoinGeneration) {
      CoinGeneration->GenerateCoin(std::move(pay), nullptr, nullptr, nullptr, -1);
    } else {
      // No fly will call back, so the coins are added at once.
      pay();
    }
    SoundManager::Instance().PlaySfx(SoundType::PurchaseComplete);
  });
}

::MainPopup* ShopPopup::Home() const {
  return dynamic_cast<::MainPopup*>(Controller().MainPopup());
}

}  // namespace Tovima::UI::Popups
