#include "screens/heads_up/heads_up_popup.h"

#include "engine/tween/tweens.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/main_popup.h"
#include "state/ads_manager.h"
#include "state/game_base.h"

namespace Tovima::UI::Popups {

void HeadsUpPopup::OnCloned(const engine::CloneMap& map) { map.Remap(HandTutorial); }

void HeadsUpPopup::BeforeShow(const std::any&) {
  if (Cue().HasHand()) DisableTutorial();
  SetHomeVisible(false);
}

void HeadsUpPopup::AfterShow() {
  if (const HandCue cue = Cue(); cue.HasHand()) {
    // A plain sequence, not aimed at this popup: the popup's own transitions complete the
    // tweens aimed at it, which would show the hand early. A game that stops every tween when
    // it ends takes a pending hand with it.
    engine::tween::Sequence().At(cue.seconds, [this, cue] {
      if (GameBase::CurrentLevel() == cue.level && HandTutorial) HandTutorial->SetActive(true);
    });
  }
  AdsManager::ShowBanner();
}

void HeadsUpPopup::BeforeDismiss() {
  AdsManager::HideBanner();
  BasePopup::BeforeDismiss();
  SetHomeVisible(true);
}

void HeadsUpPopup::OnBack() {
  DeactivateGame();
  Controller().Show<MainPopup>(false, BasePopupController::ShowAction::DismissCurrent);
}

void HeadsUpPopup::DisableTutorial() {
  if (HandTutorial) HandTutorial->SetActive(false);
}

void HeadsUpPopup::SetHomeVisible(bool on) const { Controller().GetPopup<MainPopup>().Visible(on); }

}  // namespace Tovima::UI::Popups
