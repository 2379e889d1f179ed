/*
 * Logs the loss, plays its sound and sets the buttons before each show, then passes the player's
 * choice to LevelManager and closes.
 */
#include "screens/lose_popup.h"

#include "engine/ui/button.h"
#include "state/ads_manager.h"
#include "state/analytics_manager.h"
#include "state/game_base.h"
#include "state/level_manager.h"
#include "state/sound_manager.h"

namespace Tovima::UI::Popups {

void LosePopup::OnCloned(const engine::CloneMap& map) {
  map.Remap(freeCoinAdBtn);
  map.Remap(skipBtn);
  map.Remap(tryAgain);
}

void LosePopup::BeforeShow(const std::any&) {
  AnalyticsManager::LogEventOnLoseLevel(GameBase::CurrentLevel());
  SoundManager::Instance().PlaySfx(SoundType::Lose);
  // Skipping costs a rewarded ad, so the button is live only if one is loaded at this moment.
  if (skipBtn) skipBtn->interactable = AdsManager::IsRewardLoaded();
  if (tryAgain) tryAgain->interactable = true;
}

void LosePopup::TryAgain() {
  // A second press before the popup has closed must not restart the level again; BeforeShow
  // enables the button anew.
  if (tryAgain) tryAgain->interactable = false;
  LevelManager::Instance().TryAgain();
  Close();
}

void LosePopup::OnSkipBtn() {
  if (skipBtn) skipBtn->interactable = false;
  // The skip and the close happen in the ad's callback, not on the press.
  AdsManager::ShowRewardedAd([this] {
    LevelManager::Instance().SkipLv();
    Close();
  });
}

void LosePopup::OnHomeBtn() {
  LevelManager::Instance().BackHome();
  Close();
}

void LosePopup::BeforeDismiss() { BasePopup::BeforeDismiss(); }

}  // namespace Tovima::UI::Popups
