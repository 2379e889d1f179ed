// A vertical list whose entries fold away and come back with animation: hiding an entry shrinks
// it to nothing and moves every later entry up by its height plus the spacing; showing it does
// the reverse. The entries are found once, below the group, when it is created.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <vector>

namespace Quillary::UI::Layouts {

class VerticalLayoutItem;

class VerticalLayoutGroupCustom : public engine::Behaviour<VerticalLayoutGroupCustom> {
 public:
  // True when the list runs from the top down in the order of the tree; false reverses it.
  bool upDown = true;
  // The gap between entries, in canvas units.
  float spacing = 0;

  void Awake() override { Init(); }
  // Finds and numbers the entries, once.
  void Init();
  // Moves the entries after `item` to make room for it, or to close its gap.
  void Show(const VerticalLayoutItem& item, bool animated);
  void Hide(const VerticalLayoutItem& item, bool animated);

  const std::vector<engine::Handle<VerticalLayoutItem>>& Items() const { return items; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void MoveAfter(const VerticalLayoutItem& item, float direction, bool animated);

  std::vector<engine::Handle<VerticalLayoutItem>> items;
  bool initialized = false;
};

}  // namespace Quillary::UI::Layouts
