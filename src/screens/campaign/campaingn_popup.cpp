/*
 * Rebuilds the button list on each show, pairs button k with chapter record k, and turns a click
 * into a chosen chapter. The choice is kept twice: in a static that the level map reads, and in
 * the player data.
 */
#include "screens/campaign/campaingn_popup.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/campaign/active_below.h"
#include "screens/campaign/chapter_item.h"
#include "screens/campaign/level_selection_popup.h"
#include "screens/campaign/root_data.h"

#include <string>

namespace Tovima::UI::Popups {

void CampaingnPopup::SetChapterSelected(int value) {
  // A function-local static is initialised once, so the teardown callback is registered on the
  // first call and not again.
  static const bool reset_registered = [] {
    engine::World::OnTearDown([] { chapterSelected = 0; });
    return true;
  }();
  (void)reset_registered;
  chapterSelected = value;
}

void CampaingnPopup::BeforeShow(const std::any&) {
  UpdateInfo();
  engine::log::Info(" Load CampainPopup");
}

void CampaingnPopup::UpdateInfo() {
  items.clear();
  // Dropped before new ones are added, so repeated shows do not pile up listeners on an item.
  itemSubscriptions.clear();
  for (ChapterItem* item : ActiveBelow<ChapterItem>(Owner())) items.emplace_back(item);

  const Quillary::Data::PlayerData* player = Quillary::Data::RootData::Player("the chapter list");
  // Without player data this is 0, so the buttons are still initialised but none is filled.
  const size_t records = player ? player->Chapters().size() : 0;
  if (player && records < items.size()) {
    engine::log::Error(
        "The chapter list has {} chapter buttons but the campaign data only {} "
        "chapters; the buttons past them stay as they are",
        items.size(), records);
  }
  for (size_t k = 0; k < items.size(); ++k) {
    ChapterItem& item = *items[k];
    itemSubscriptions.push_back(
        item.OnSelectChapter.Add([this](ChapterItem& sender) { ChapterSelect(sender); }));
    item.Initialize();
    if (k < records) item.Inject(player->Chapters()[k]);
  }
}

void CampaingnPopup::ChapterSelect(ChapterItem& sender) {
  // Set before the level map is shown, because its BeforeShow compares each page with this value.
  SetChapterSelected(sender.ChapterNumber());
  if (Quillary::Data::PlayerData* player = Quillary::Data::RootData::Player("choosing a chapter")) {
    // The static counts from 1 and the player data from 0: chapter 3 is stored as 2.
    player->SetChapterToPlay(ChapterSelected() - 1);
  }
  PopupController::Instance().Show<LevelSelectionPopup>(
      true, BasePopupController::ShowAction::DismissCurrent);
  engine::log::Info("Select Chapter " + std::to_string(ChapterSelected()));
}

void CampaingnPopup::OnCloned(const engine::CloneMap& map) {
  for (auto& item : items) map.Remap(item);
}

}  // namespace Tovima::UI::Popups
