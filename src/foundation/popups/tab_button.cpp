/*
 * Passes a tab's pointer events to its group, which decides the selection and calls back into the
 * tab to colour it and raise its events. Initialize has to run first, because it looks up both the
 * group and the picture.
 */
#include "foundation/popups/tab_button.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "foundation/popups/tab_group.h"

namespace Tovima::UI::Popups {

void TabButton::Initialize() {
  background = Owner().GetComponent<engine::Image>();
  tabGroup = Owner().GetComponentInParent<TabGroup>();
}

void TabButton::SetColor(const engine::Color& color) {
  if (!background) {
    engine::log::Error("Tab {} has no picture to colour", Owner().Path());
    return;
  }
  background->color = color;
}

void TabButton::OnPointerClick(const engine::PointerData&) {
  // The lock is tested only for clicks, so hovering still reaches the group.
  if (Locked) return;
  // False marks a choice made by the player, which may close a popup.
  if (TabGroup* group = GroupOrError()) group->OnTabSelected(*this, false);
}

void TabButton::OnPointerEnter(const engine::PointerData&) {
  if (TabGroup* group = GroupOrError()) group->OnTabEnter(*this);
}

void TabButton::OnPointerExit(const engine::PointerData&) {
  if (TabGroup* group = GroupOrError()) group->ResetTabs();
}

TabGroup* TabButton::GroupOrError() const {
  TabGroup* group = tabGroup.TryGet();
  if (!group) engine::log::Error("Tab {} belongs to no tab group", Owner().Path());
  return group;
}

void TabButton::OnCloned(const engine::CloneMap& map) {
  map.Remap(tabGroup);
  map.Remap(background);
}

}  // namespace Tovima::UI::Popups
