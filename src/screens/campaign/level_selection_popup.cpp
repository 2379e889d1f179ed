/*
 * Gathers the chapter pages once, then on each show switches on the page matching the chosen
 * chapter and switches the others off.
 */
#include "screens/campaign/level_selection_popup.h"

#include "engine/scene/game_object.h"
#include "screens/campaign/active_below.h"
#include "screens/campaign/campaingn_popup.h"
#include "screens/campaign/chapter_popup.h"

namespace Tovima::UI::Popups {

void LevelSelectionPopup::BeforeShow(const std::any&) {
  // The search skips pages that are switched off, and the loop below switches them off, so a later
  // search would miss them.
  if (!chaptersFound) {
    for (ChapterPopup* page : ActiveBelow<ChapterPopup>(Owner())) {
      chapters.emplace_back(page);
    }
    chaptersFound = true;
  }
  for (const auto& page : chapters) {
    if (!page) continue;
    const bool chosen = page->ChapterNumber() == CampaingnPopup::ChapterSelected();
    page->Owner().SetActive(chosen);
    if (chosen) page->Initialize();
  }
}

void LevelSelectionPopup::OnCloned(const engine::CloneMap& map) {
  for (auto& page : chapters) map.Remap(page);
}

}  // namespace Tovima::UI::Popups
