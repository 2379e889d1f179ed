/*
 * Fills the level label as a battle screen shows and picks the next screen as one is dismissed.
 * The label and the routing meet in the campaign's player data and the shared PopupController.
 * Each BeforeDismiss here runs the BasePopup step before it shows another popup.
 */
#include "screens/campaign/battle_popups.h"

#include "engine/ui/text.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/campaign/level_selection_popup.h"
#include "screens/campaign/root_data.h"
#include "screens/main_popup.h"

#include <string>

namespace Tovima::UI::Popups {

namespace {
using Action = BasePopupController::ShowAction;

// "LEVEL " and the campaign's level to play.
void ShowLevel(const engine::Handle<engine::Text>& label, const char* screen) {
  // Without player data the label keeps the text it had.
  if (const Quillary::Data::PlayerData* player = Quillary::Data::RootData::Player(screen)) {
    // The stored number is printed as it is, with nothing added: a level to play of 4 reads "LEVEL
    // 4".
    label->text = "LEVEL " + std::to_string(player->LevelToPlay());
  }
}
}  // namespace

void BeforeBattlePopup::OnCloned(const engine::CloneMap& map) { map.Remap(text); }

void BattlePopup::OnCloned(const engine::CloneMap& map) { map.Remap(text); }

void BeforeBattlePopup::BeforeShow(const std::any&) { ShowLevel(text, "the before-battle screen"); }

void BeforeBattlePopup::BeforeDismiss() {
  BasePopup::BeforeDismiss();
  PopupController& popups = PopupController::Instance();
  // The home screen is made visible again before the level map is shown.
  popups.GetPopup<MainPopup>().Visible(true);
  popups.Show<LevelSelectionPopup>(false, Action::DoNothing);
}

void BattlePopup::BeforeShow(const std::any&) { ShowLevel(text, "the battle screen"); }

void AfterBattlePopup::BeforeDismiss() {
  BasePopup::BeforeDismiss();
  PopupController::Instance().Show<MainPopup>(false, Action::DismissCurrent);
}

void BattleLosePopup::BeforeDismiss() {
  BasePopup::BeforeDismiss();
  PopupController::Instance().Show<MainPopup>(false, Action::DoNothing);
}

void DailyRewardsPopup::BeforeDismiss() {
  BasePopup::BeforeDismiss();
  PopupController::Instance().Show<MainPopup>(false, Action::DoNothing);
}

}  // namespace Tovima::UI::Popups
