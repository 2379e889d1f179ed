/*
 * Puts the home's main view away while the settings are open, has each switch read its stored
 * state on every show, and brings the home view back as the close begins.
 */
#include "screens/settings/setting_popup.h"

#include "foundation/popups/base_popup_controller.h"
#include "screens/main_popup.h"
#include "screens/settings/setting_item_button.h"

namespace Tovima::UI::Popups {

void SettingPopup::OnCloned(const engine::CloneMap& map) {
  for (auto& item : items) map.Remap(item);
}

void SettingPopup::BeforeShow(const std::any&) {
  if (::MainPopup* home = Home()) home->DeActiveMainView();
  for (const auto& item : items) {
    if (item) item->Initialize();
  }
}

void SettingPopup::BeforeDismiss() {
  if (::MainPopup* home = Home()) home->ActiveMainView();
  BasePopup::BeforeDismiss();
}

::MainPopup* SettingPopup::Home() const {
  // Null when the main popup is missing or of another type; callers then leave the home alone.
  return dynamic_cast<::MainPopup*>(Controller().MainPopup());
}

}  // namespace Tovima::UI::Popups
