/*
 * Makes the home screen invisible before the popup shows, and visible again after the base
 * dismissal step, both through MainPopup::Visible.
 */
#include "screens/heads_up/quiet_heads_up_popup.h"

#include "foundation/popups/base_popup_controller.h"
#include "screens/main_popup.h"

namespace Tovima::UI::Popups {

void QuietHeadsUpPopup::BeforeShow(const std::any&) { SetHomeVisible(false); }

void QuietHeadsUpPopup::BeforeDismiss() {
  BasePopup::BeforeDismiss();
  SetHomeVisible(true);
}

void QuietHeadsUpPopup::SetHomeVisible(bool on) const {
  Controller().GetPopup<MainPopup>().Visible(on);
}

}  // namespace Tovima::UI::Popups
