/*
 * Collects a chapter page's level buttons, subscribes to them and works out the line from their
 * unlocked marks. A selection goes into the player data, and the before-battle screen then reads
 * it from there.
 */
#include "screens/campaign/chapter_popup.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_line_renderer.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/campaign/active_below.h"
#include "screens/campaign/battle_popups.h"
#include "screens/campaign/level_button.h"
#include "screens/campaign/root_data.h"

namespace Tovima::UI::Popups {

void ChapterPopup::Initialize() {
  levelButtons.clear();
  buttonSubscriptions.clear();
  for (LevelButton* button : ActiveBelow<LevelButton>(Owner())) {
    levelButtons.emplace_back(button);
  }
  for (const auto& button : levelButtons) {
    button->Intitialize();
    buttonSubscriptions.push_back(
        button->OnSelectLevel.Add([this](LevelButton& sender) { LevelSelect(sender); }));
  }
  SetNumberLevel(static_cast<int>(levelButtons.size()));

  // Stops at the first unlocked button, which is itself left out: with only the third of five
  // unlocked, i is 2 and the line joins the first two. With none unlocked it joins all five.
  i = 0;
  while (i < NumberLevel() && !levelButtons[static_cast<size_t>(i)]->Unlocked()) ++i;
  transformButtons.clear();
  for (int k = 0; k < i; ++k) {
    const auto& button = levelButtons[static_cast<size_t>(k)];
    transformButtons.push_back(engine::RectTransform::Of(button->Owner()).anchored_position);
  }
  // With no buttons, or the first one unlocked, the line still gets one point, at the origin.
  if (i == 0) transformButtons.emplace_back(0, 0);
  Line->SetPositions(transformButtons);
}

void ChapterPopup::LevelSelect(LevelButton& sender) {
  if (Quillary::Data::PlayerData* player = Quillary::Data::RootData::Player("choosing a level")) {
    // Stored before the next screen shows, since its label prints this level.
    player->SetLevelToPlay(sender.levelIndex);
  }
  PopupController::Instance().Show<BeforeBattlePopup>(
      false, BasePopupController::ShowAction::DismissCurrent);
}

void ChapterPopup::OnCloned(const engine::CloneMap& map) {
  map.Remap(Line);
  for (auto& button : levelButtons) map.Remap(button);
}

}  // namespace Tovima::UI::Popups
