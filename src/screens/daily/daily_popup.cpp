/*
 * Drives the daily reward screen. BeforeShow finds the cell of the next day and keeps its data and
 * position, which the claim paths use later. A plain claim is left to the cell, and OnDailyClaim
 * answers the claim event with coins that are only for show. The claim after an ad is recorded
 * here and pays through the coin fly. ShowComeBack derives its note from the two claim buttons, so
 * it has to run after they change.
 */
#include "screens/daily/daily_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/coin_generation.h"
#include "screens/daily/daily_reward_item.h"
#include "screens/main_popup.h"
#include "screens/rooms/room_popup.h"
#include "screens/shop/shop_popup.h"
#include "screens/skins/skin_popup.h"
#include "state/ads_manager.h"
#include "state/analytics_manager.h"
#include "state/daily_reward_manager.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

#include <memory>
#include <string>

namespace Tovima::UI::Popups {

namespace {

using Quillary::Observer::EventDispatcher;
using Quillary::Observer::EventTypes;

template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
  if (part) part->Owner().SetActive(shown);
}

}  // namespace

void DailyPopup::OnCloned(const engine::CloneMap& map) {
  map.Remap(buttonAds);
  for (auto& item : dailyRewardItems) map.Remap(item);
  map.Remap(coinGeneration);
  map.Remap(txtX5);
  map.Remap(claimDay);
  map.Remap(comeBack);
}

void DailyPopup::BeforeShow(const std::any&) {
  // Done before the next day's index is read below, so that the day chosen takes the reset into
  // account.
  DailyRewardManager::ResetCompletedStreak();
  Controller().Dismiss<SkinPopup>(true);
  Controller().Dismiss<RoomPopup>(true);
  Controller().Dismiss<ShopPopup>(true);
  AnalyticsManager::LogEventOpenDailyReward();
  SetShown(buttonAds, false);
  if (::MainPopup* home = Home()) home->DeActiveMainView();

  const int next = DailyRewardManager::NextDayIndex();
  const DailyData* day =
      DailyRewardManager::Instance().GetDailyRewardConfig().GetDailyDataByDayIndex(next);
  // A day without configured data falls back to a default record, so no values of an earlier show
  // remain.
  dailyData = day ? *day : DailyData{};
  if (DailyRewardManager::CanClaimToday()) {
    for (size_t i = 0; i < dailyRewardItems.size(); ++i) {
      const DailyRewardItem* item = dailyRewardItems[i].TryGet();
      // Cells are matched by their day and not by their place in the list, so order does not
      // matter and empty entries are passed over. The place found is kept for ClaimableItem.
      if (!item || item->dayIndex != next) continue;
      // A skin day offers the ad claim only when IsGetSkinDaily is not 0; OnAdsDailyClaim turns
      // down the same case that is left out here.
      SetShown(buttonAds, dailyData.DailyRewardType == DailyRewardType::GetCoin ||
                              GameBase::IsGetSkinDaily() != 0);
      SetShown(claimDay, true);
      // Uses the same factor as the payment in GetX5DailyClaim: a day worth 50 shows 250.
      if (txtX5) txtX5->text = std::to_string(dailyData.MoneyValue * kX5);
      dayIndexDailyReward = static_cast<int>(i);
      break;
    }
  }
  ShowComeBack();
  Listen(true);
}

void DailyPopup::BeforeDismiss() {
  if (::MainPopup* home = Home()) home->ActiveMainView();
  AdsManager::ShowBanner();
  BasePopup::BeforeDismiss();
  Listen(false);
}

void DailyPopup::Listen(bool on) {
  const auto listener = EventDispatcher::Listener(this, &DailyPopup::OnDailyClaim);
  // Removed first, so a show that follows a show without a dismissal between listens once.
  EventDispatcher::RemoveListener(EventTypes::ClaimDailyReward, listener);
  if (on) EventDispatcher::AddListener(EventTypes::ClaimDailyReward, listener);
}

void DailyPopup::ClaimDay() {
  SetShown(claimDay, false);
  if (DailyRewardItem* item = ClaimableItem()) item->OnClaimClick();
  // If the ad button is still up at this point, the note stays hidden.
  ShowComeBack();
}

void DailyPopup::OnDailyClaim(EventTypes, const std::any& data) {
  AnalyticsManager::LogEventClaimDailyReward();
  // The skin of the last day, granted just now, shows no coins.
  const bool skin_granted =
      dailyData.DayIndex == DailyRewardManager::kStreakDays && GameBase::IsGetSkinDaily() != 1;
  if (!skin_granted) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event just shows no coins.
    const auto* pressed = std::any_cast<engine::Handle<engine::GameObject>>(&data);
    if (pressed && *pressed) GenerateCoin(**pressed);
  }
  SetShown(buttonAds, false);
  SetShown(claimDay, false);
  ShowComeBack();
}

void DailyPopup::OnAdsDailyClaim() {
  AdsManager::ShowRewardedAd([this] {
    // The reward may come after the day was claimed another way, or after the clock moved:
    // only a day still claimable, and paying coins, pays five times.
    const DailyRewardItem* item = ClaimableItem();
    if (!item || !DailyRewardManager::IsClaimable(item->dayIndex)) return;
    const DailyData& day = item->dailyData;
    if (day.DailyRewardType == DailyRewardType::GetSkin && GameBase::IsGetSkinDaily() == 0) return;
    // Taken afresh from the cell, because GetX5DailyClaim pays from dailyData, which may date from
    // when the screen was shown.
    dailyData = day;
    AnalyticsManager::LogEventX5DailyReward();
    AnalyticsManager::LogEventClaimDailyDay();
    GetX5DailyClaim();
    SoundManager::Instance().PlaySfx(SoundType::PurchaseComplete);
  });
}

void DailyPopup::GetX5DailyClaim() {
  GenerateCoin(dailyData.MoneyValue * kX5);
  SetShown(buttonAds, false);
  SetShown(claimDay, false);
  // The day is recorded at once, while the coins are added only when the fly calls back.
  GameBase::SetTotalClaimedDays(GameBase::TotalClaimedDays() + 1);
  GameBase::SetisClaimDaily(0);
  GameBase::SetClaimedDay(static_cast<int>(DailyRewardManager::Today()));
  // Comes after the three values above are stored, so that the cells are set up again from the new
  // state.
  Refresh();
  ShowComeBack();
}

void DailyPopup::Refresh() {
  for (const auto& item : dailyRewardItems) {
    if (item) item->Setup();
  }
}

void DailyPopup::GenerateCoin(int coinValue) {
  // Paid by the first coin that lands, or by the fly's end if it is cut short first.
  auto paid = std::make_shared<bool>(false);
  // The fly calls this for every coin, so with 10 coins the first pays and nine return early. The
  // flag is shared because the fly calls through copies of the function; a flag held by value
  // would be copied with it and each coin would pay.
  auto pay = [paid, coinValue] {
    if (*paid) return;
    *paid = true;
    GameBase::AddTotalCoin(coinValue);
  };
  if (!coinGeneration) {
    // With no fly there is no landing to wait for, so the coins are added right away.
    pay();
    return;
  }
  // The coins spring from the five-times button that was pressed, wherever an earlier claim left
  // the fly's source.
  engine::GameObject* source = buttonAds ? &buttonAds->Owner() : nullptr;
  coinGeneration->GenerateCoin(std::move(pay), nullptr, source, nullptr, -1);
}

void DailyPopup::GenerateCoin(engine::GameObject& pos) {
  // Nothing is owed on this path, so without a fly there is simply nothing to show.
  if (!coinGeneration) return;
  coinGeneration->SetFrom(&pos);
  coinGeneration->GenerateCoin(nullptr, nullptr, nullptr, nullptr, -1);
}

void DailyPopup::OpenIAPPopup() {
  Controller().Show<ShopPopup>(false, BasePopupController::ShowAction::DismissCurrent);
}

void DailyPopup::ShowComeBack() {
  const auto shown = [](const engine::Handle<engine::Button>& button) {
    // Asks for the button's own flag, so the answer does not depend on whether the popup around it
    // is active yet.
    return button && button->Owner().ActiveSelf();
  };
  if (comeBack) comeBack->SetActive(!shown(claimDay) && !shown(buttonAds));
}

::MainPopup* DailyPopup::Home() const {
  // Gives null when the controller's main popup is of another type, which the callers check for.
  return dynamic_cast<::MainPopup*>(Controller().MainPopup());
}

DailyRewardItem* DailyPopup::ClaimableItem() const {
  // The index keeps its last value when no cell matched, so a cell returned here is not proof that
  // its day can be claimed; OnAdsDailyClaim checks that itself.
  if (dayIndexDailyReward < 0 || dayIndexDailyReward >= static_cast<int>(dailyRewardItems.size()))
    return nullptr;
  return dailyRewardItems[static_cast<size_t>(dayIndexDailyReward)].TryGet();
}

}  // namespace Tovima::UI::Popups
