/*
 * Fills one grid row with cells for the next skins of the catalogue and passes refreshes on to
 * them. The index belongs to the caller: Setup moves it past the skins it took, and the popup
 * builds rows until it reaches the end.
 */
#include "screens/skins/skin_row.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "screens/skins/skin_item.h"
#include "screens/skins/skin_popup.h"
#include "state/skin_config.h"

void SkinRow::OnCloned(const engine::CloneMap& map) {
  map.Remap(SkinItem);
  map.Remap(RowTransform);
  for (auto& item : SkinItems) map.Remap(item);
}

void SkinRow::Setup(const SkinConfig& skinConfig, int& index,
                    Tovima::UI::Popups::SkinPopup& popupSkin) {
  if (!SkinItem) {
    engine::log::Error("{}: no cell template", Owner().Path());
    // index stays as it was, which tells the popup to stop making rows.
    return;
  }
  const SkinData* fallback = skinConfig.SkinDefault();
  const int count = static_cast<int>(skinConfig.SkinDatas.size());
  for (int cell = 0; cell < kCellsPerRow && index < count; ++cell, ++index) {
    const SkinData& skin = skinConfig.SkinDatas[static_cast<size_t>(index)];
    if (fallback && skin.Id == fallback->Id) skin.SetIsUnlocked(true);
    engine::GameObject& made =
        GetWorld().Instantiate(*SkinItem, RowTransform ? RowTransform.TryGet() : &Owner());
    ::SkinItem* item = made.GetComponent<::SkinItem>();
    if (!item) {
      engine::log::Error("{}: the cell template has no SkinItem", Owner().Path());
      // The loop still advances index, so this skin goes without a cell and the popup's own loop
      // moves on.
      continue;
    }
    item->Init(skin, popupSkin);
    SkinItems.emplace_back(item);
  }
}

void SkinRow::ResetDock() {
  // Two passes over the cells, as the row's template expects; neither changes anything.
  constexpr int kPasses = 2;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const auto& item : SkinItems) {
      if (item) item->SetActiveDock(false);
    }
  }
}

void SkinRow::Refesh() {
  for (const auto& item : SkinItems) {
    if (item) item->Refesh();
  }
}
