// Where the card game's bar of fruit cards stands on the 1080 x 1920 canvas: a panel on the
// bottom edge, above the banner, holding two rows of four cards. The game's interface lays the
// cards out by it, and the tutorial hand of its heads-up layer points at a card by it.
#pragma once

#include "engine/math/types.h"

namespace content::card_bar {

// Room left under the panel for the banner ad.
constexpr float kBottom = 120;
constexpr float kPanelWidth = 1040;
constexpr float kPanelHeight = 600;
// The grid's middle sits this far below the panel's, leaving room for the title.
constexpr float kGridDrop = 40;
constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr engine::Vec2 kCardSize{224, 224};
constexpr engine::Vec2 kCardGap{20, 24};

// The panel's middle, from the screen's bottom middle.
constexpr engine::Vec2 PanelMiddle() { return {0, kBottom + kPanelHeight / 2}; }
constexpr engine::Vec2 GridMiddle() { return PanelMiddle() - engine::Vec2(0, kGridDrop); }
constexpr engine::Vec2 GridSize() {
  return {kColumns * kCardSize.x + (kColumns - 1) * kCardGap.x,
          kRows * kCardSize.y + (kRows - 1) * kCardGap.y};
}

// The centre of a card, from the screen's bottom middle; row 0 is the top row.
constexpr engine::Vec2 CardCentre(int column, int row) {
  const engine::Vec2 pitch = kCardSize + kCardGap;
  return GridMiddle() + engine::Vec2((static_cast<float>(column) - (kColumns - 1) * 0.5f) * pitch.x,
                                     ((kRows - 1) * 0.5f - static_cast<float>(row)) * pitch.y);
}

}  // namespace content::card_bar
