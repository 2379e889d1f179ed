/*
 * Splits each cell into a caption band and the part above it, and makes the text for the bands.
 * CellLabels takes the band's top from AboveLabel, so caption and model meet at one edge.
 */
#include "model_sheet/labels.h"

#include <algorithm>

namespace model_sheet {

namespace {

const engine::Color kInk = engine::Color::Hex(0x6B3550);
// The band is this share of the cell's height, but never too small to read.
constexpr float kBandShare = 0.1f;
constexpr float kLeastBand = 22;
constexpr float kTextShare = 0.62f;  // of the band's height

// A cell 240 pixels high gets a band of 24; one of 200 gets 22, not 20.
float BandPixels(float cell_pixels) { return std::max(kLeastBand, kBandShare * cell_pixels); }

}  // namespace

engine::Vec4 AboveLabel(const engine::Vec4& cell, const glm::ivec2& picture) {
  const float band = BandPixels(cell.w * static_cast<float>(picture.y));
  // At most half the cell, so a cell 30 pixels high keeps 15 for its model.
  const float share = std::min(band / static_cast<float>(picture.y), cell.w * 0.5f);
  return {cell.x, cell.y + share, cell.z, cell.w - share};
}

engine::UiDrawList CellLabels(const std::vector<Look>& looks, const GridLayout& layout) {
  engine::UiDrawList items;
  const engine::Vec2 picture(layout.size);
  for (size_t i = 0; i < looks.size(); ++i) {
    // Skipped looks still use up their index, so later labels stay in their own cells.
    if (looks[i].label.empty()) continue;
    const engine::Vec4 cell = layout.CellViewport(static_cast<int>(i));
    const engine::Vec4 above = AboveLabel(cell, layout.size);
    const engine::Vec2 low = engine::Vec2(cell.x, cell.y) * picture;
    const engine::Vec2 high = engine::Vec2(cell.x + cell.z, above.y) * picture;
    engine::UiDrawItem& item = items.emplace_back();
    item.kind = engine::UiDrawItem::Kind::Text;
    item.text = looks[i].label;
    item.color = kInk;
    item.font_size = kTextShare * (high.y - low.y);
    item.best_fit = true;
    // Clockwise from the lower left, with y going up.
    item.corners[0] = low;
    item.corners[1] = {low.x, high.y};
    item.corners[2] = high;
    item.corners[3] = {high.x, low.y};
  }
  return items;
}

}  // namespace model_sheet
