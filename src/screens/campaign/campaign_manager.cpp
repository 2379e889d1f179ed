/*
 * Opens the chapter list through the shared PopupController, passing DoNothing so that the current
 * popup is not asked to dismiss.
 */
#include "screens/campaign/campaign_manager.h"

#include "foundation/popups/base_popup_controller.h"
#include "screens/campaign/campaingn_popup.h"

namespace Tovima::UI::Popups {

void CampaignManager::ShowCamPaignPopup() {
  PopupController::Instance().Show<CampaingnPopup>(false,
                                                   BasePopupController::ShowAction::DoNothing);
}

}  // namespace Tovima::UI::Popups
