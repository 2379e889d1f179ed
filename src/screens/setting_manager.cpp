/*
 * Passes the request to the shared popup controller, which shows the SettingPopup.
 */
#include "screens/setting_manager.h"

#include "foundation/popups/base_popup_controller.h"
#include "screens/settings/setting_popup.h"

void SettingManager::ShowSettingPopup() {
  Tovima::UI::Popups::PopupController::Instance().Show<Tovima::UI::Popups::SettingPopup>(true);
}
