/*
 * Fills a day's cell from the reward table and the stored streak, and pays the day when its button
 * is pressed. Setup runs on every enable: it copies the day's row into dailyData, draws the
 * picture, then picks one of three looks. OnClaimClick asks the manager again whether the day is
 * claimable, pays from that copied row, advances the streak, switches to the claimed look and
 * sends the event. Scene parts may be left unset, as each one is tested before use.
 */
#include "screens/daily/daily_reward_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/startup/root_view.h"
#include "state/analytics_manager.h"
#include "state/daily_reward_manager.h"
#include "state/game_base.h"
#include "state/skin_config.h"
#include "state/sound_manager.h"

#include <string>

using Quillary::Observer::EventDispatcher;
using Quillary::Observer::EventTypes;

namespace {

// Takes a handle to a component and switches the object that carries it, so text, images and
// buttons can be passed as they are.
template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
  if (part) part->Owner().SetActive(shown);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void DailyRewardItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(image);
  map.Remap(txtValue);
  map.Remap(mask);
  map.Remap(buttonClaim);
  map.Remap(backgroundBoder);
  map.Remap(textDayIndex);
  map.Remap(skinBadge);
}

void DailyRewardItem::Setup() {
  if (textDayIndex) textDayIndex->text = "DAY " + std::to_string(dayIndex);
  // The border goes off first because CanNotClaim leaves it alone; only CanClaim turns it on
  // again.
  SetShown(backgroundBoder, false);
  // The row is copied by value. A day without a row leaves dailyData as it was.
  if (const DailyData* day =
          DailyRewardManager::Instance().GetDailyRewardConfig().GetDailyDataByDayIndex(dayIndex)) {
    dailyData = *day;
  }
  // The picture comes before the look: Claimed hides the amount and the badge, which ShowPicture
  // would otherwise switch back on.
  ShowPicture();

  const int next = DailyRewardManager::NextDayIndex();
  // Suppose next is 3 and no day is claimable: day 4 gets CanNotClaim and day 2 gets Claimed. Day
  // 3 gets CanNotClaim if the last claim was made today.
  if (DailyRewardManager::IsClaimable(dayIndex)) {
    CanClaim();
  } else if (dayIndex > next ||
             (dayIndex == next && DailyRewardManager::Today() == GameBase::ClaimedDay())) {
    CanNotClaim();
  } else {
    Claimed();
  }
}

void DailyRewardItem::ShowPicture() {
  engine::Image* picture = image.TryGet();
  const bool skin_day = dailyData.DailyRewardType == DailyRewardType::GetSkin;
  const bool skin_taken = GameBase::IsGetSkinDaily() != 0;
  if (picture) {
    if (!skin_day) {
      picture->sprite = dailyData.CoinIcon;
      picture->GetTransform().SetLocalScale(engine::Vec3(1));
    } else {
      picture->sprite = skin_taken ? dailyData.CoinIcon : dailyData.ImageSkin;
      // The size is taken from the sprite just assigned, and the scale then works on that size, so
      // the sprite has to be set first.
      picture->SetNativeSize();
      const float size = skin_taken ? kSkinDayCoinScale : kSkinCardScale;
      picture->GetTransform().SetLocalScale({size, size, 1});
    }
  }
  // Amount and badge exclude each other: a skin day shows the badge until the skin is taken, and
  // from then on the amount, like a coin day.
  SetShown(txtValue, !skin_day || skin_taken);
  SetShown(skinBadge, skin_day && !skin_taken);
  if (txtValue) txtValue->text = std::to_string(dailyData.MoneyValue);
}

void DailyRewardItem::CanClaim() {
  SetShown(mask, false);
  SetShown(image, true);
  SetShown(buttonClaim, true);
  if (buttonClaim) buttonClaim->interactable = true;
  SetShown(backgroundBoder, true);
}

// The button stays in view but takes no press. Amount and badge keep the state ShowPicture gave
// them.
void DailyRewardItem::CanNotClaim() {
  SetShown(mask, false);
  SetShown(image, true);
  SetShown(buttonClaim, true);
  if (buttonClaim) buttonClaim->interactable = false;
}

// Reached from Setup and also straight from a paid press, when the cell still has the claimable
// look, so it switches off every part that look may have on, the border included.
void DailyRewardItem::Claimed() {
  AnalyticsManager::LogEventClaimDailyDay();
  SetShown(mask, true);
  SetShown(backgroundBoder, false);
  SetShown(image, false);
  SetShown(txtValue, false);
  SetShown(skinBadge, false);
  SetShown(buttonClaim, false);
}

void DailyRewardItem::OnClaimClick() {
  // Only the cell to claim now pays; any other press shows the cell as the streak stands.
  if (!DailyRewardManager::IsClaimable(dayIndex)) {
    Setup();
    return;
  }
  // A skin day grants the skin only while the stored flag is 0. Once it is set, the same row falls
  // through to the coin case and pays its MoneyValue.
  switch (dailyData.DailyRewardType) {
    case DailyRewardType::GetSkin:
      if (GameBase::IsGetSkinDaily() == 0) {
        SetUpSkinDaily();
        DailyRewardManager::AdvanceStreak();
        Claimed();
        // The screen sees the skin as granted just now, before the flag is stored.
        Dispatch();
        GameBase::SetIsGetSkinDaily(1);
        GameBase::SetisClaimDaily(0);
        return;
      }
      [[fallthrough]];
    case DailyRewardType::GetCoin:
      GameBase::AddTotalCoin(dailyData.MoneyValue);
      // The streak moves on before the event goes out, so a listener that reads it finds it
      // already advanced.
      DailyRewardManager::AdvanceStreak();
      Claimed();
      Dispatch();
      GameBase::SetisClaimDaily(0);
      return;
  }
  GameBase::SetisClaimDaily(0);
}

void DailyRewardItem::SetUpSkinDaily() {
  // The id comes from the catalogue, not from the day's row, and the same id is unlocked and made
  // the current skin.
  const SkinConfig& catalogue = Catalogue();
  const int id = catalogue.GetIdDailyReward();
  if (const SkinData* skin = catalogue.GetSkinData(id)) skin->SetIsUnlocked(true);
  GameBase::SetCurrentSkinMain(id);
  SoundManager::Instance().PlaySfx(SoundType::PurchaseComplete);
}

// Listeners receive a game object handle in either case: the button's object, or the cell's own
// when no button is set.
void DailyRewardItem::Dispatch() {
  EventDispatcher::Dispatch(EventTypes::ClaimDailyReward,
                            buttonClaim ? engine::Handle<engine::GameObject>(buttonClaim->Owner())
                                        : engine::Handle<engine::GameObject>(Owner()));
}

const SkinConfig& DailyRewardItem::Catalogue() const {
  return skinConfig ? *skinConfig : RootView::Instance().GetSkinConfig();
}
