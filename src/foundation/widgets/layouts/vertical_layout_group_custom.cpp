/*
 * Numbers the entries below the group once and, when one of them folds or unfolds, shifts those
 * with a higher index by the same gap. An entry's fold calls Show or Hide here, which call back
 * MoveY on the later entries.
 */
#include "foundation/widgets/layouts/vertical_layout_group_custom.h"

#include "engine/scene/game_object.h"
#include "foundation/widgets/layouts/vertical_layout_item.h"

#include <algorithm>

namespace Quillary::UI::Layouts {

void VerticalLayoutGroupCustom::Init() {
  if (initialized) return;
  initialized = true;
  items.clear();
  for (VerticalLayoutItem* item : Owner().GetComponentsInChildren<VerticalLayoutItem>()) {
    items.emplace_back(item);
  }
  // Reversing before the numbering makes the last entry in the tree index 0, so MoveAfter then
  // moves entries that come earlier in the tree.
  if (!upDown) std::reverse(items.begin(), items.end());
  for (size_t k = 0; k < items.size(); ++k) {
    items[k]->SetIndex(static_cast<int32_t>(k));
    items[k]->Setup();
  }
}

void VerticalLayoutGroupCustom::Show(const VerticalLayoutItem& item, bool animated) {
  MoveAfter(item, -1, animated);
}

void VerticalLayoutGroupCustom::Hide(const VerticalLayoutItem& item, bool animated) {
  MoveAfter(item, 1, animated);
}

void VerticalLayoutGroupCustom::MoveAfter(const VerticalLayoutItem& item, float direction,
                                          bool animated) {
  Init();
  // A list that runs upwards makes room the other way.
  const float gap = (spacing + item.Height()) * direction * (upDown ? 1.0f : -1.0f);
  // With spacing 10 and a height of 90, hiding entry 1 of four in a top-down list moves entries 2
  // and 3 by 100, and showing it moves them by -100.
  for (size_t k = static_cast<size_t>(std::max(item.Index() + 1, 0)); k < items.size(); ++k) {
    if (VerticalLayoutItem* later = items[k].TryGet()) later->MoveY(gap, animated);
  }
}

void VerticalLayoutGroupCustom::OnCloned(const engine::CloneMap& map) {
  for (auto& item : items) map.Remap(item);
}

}  // namespace Quillary::UI::Layouts
