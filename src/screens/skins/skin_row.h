// One row of the skin screen's grid: up to three cells, made from the cell template for the
// next skins of the catalogue. The last row of a catalogue holds what is left, one or two.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <vector>

class SkinConfig;
class SkinItem;
namespace Tovima::UI::Popups {
class SkinPopup;
}

class SkinRow : public engine::Behaviour<SkinRow> {
 public:
  static constexpr int kCellsPerRow = 3;

  // Set by the scene: the cell template, and the object the cells are made under.
  engine::Handle<engine::GameObject> SkinItem;
  engine::Handle<engine::GameObject> RowTransform;
  // The row's cells, in catalogue order.
  std::vector<engine::Handle<::SkinItem>> SkinItems;

  void OnCloned(const engine::CloneMap& map) override;

  // Makes a cell for each of the next skins from `index` on, up to three, and advances `index`
  // past them. The catalogue's default skin is stored as unlocked when its cell is made.
  void Setup(const SkinConfig& skinConfig, int& index, Tovima::UI::Popups::SkinPopup& popupSkin);
  void Refesh();
  // Clears the cells' docks, which this screen does not show: a walk over the row that changes
  // nothing.
  void ResetDock();
};
