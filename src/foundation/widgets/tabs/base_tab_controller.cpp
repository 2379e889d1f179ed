/*
 * Pairs buttons with tabs by their order in the tree and switches pages through OnChangeTab. Show
 * subscribes to the buttons, so a press leads back into OnChangeTab; Dismiss unsubscribes and
 * hides the pages again. Initialize must come first, as it fills and numbers both lists.
 */
#include "foundation/widgets/tabs/base_tab_controller.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "foundation/widgets/handles_below.h"
#include "foundation/widgets/tabs/base_tab.h"
#include "foundation/widgets/tabs/base_tab_button.h"

namespace Quillary::UI::Tabs {

void BaseTabController::Initialize() {
  tabButtons = HandlesBelow<BaseTabButton>(Owner());
  tabs = HandlesBelow<BaseTab>(Owner());
  for (size_t k = 0; k < tabButtons.size(); ++k) {
    const auto index = static_cast<int32_t>(k);
    tabButtons[k]->SetIndex(index);
    if (k >= tabs.size()) {
      engine::log::Error("Tab button {} below {} has no tab to show", index, Owner().Path());
      continue;
    }
    tabs[k]->SetIndex(index);
    tabs[k]->OnInstantiate();
  }
  // Comes after the loop so that a page authored as active has had OnInstantiate before its
  // dismiss hooks run.
  OnChangeTab(kNoTab);
}

void BaseTabController::OnChangeTab(int32_t tabIndex) {
  // Hiding everything leaves currentTab as it was, so CurrentTab still gives the last tab chosen
  // after a Dismiss.
  if (tabIndex != kNoTab) currentTab = tabIndex;
  for (const auto& handle : tabButtons) {
    BaseTabButton* button = handle.TryGet();
    if (!button) continue;
    button->Index() == tabIndex ? button->OnSelected() : button->OnDeselected();
  }
  // Pages switch in list order: going from tab 0 to 2 dismisses 0 first, but going from 2 to 0
  // shows 0 before 2 is dismissed.
  for (const auto& handle : tabs) {
    BaseTab* tab = handle.TryGet();
    if (!tab) continue;
    engine::GameObject& page = tab->Owner();
    if (tab->Index() == tabIndex) {
      // Choosing the tab already on show runs none of its hooks again, though the buttons' hooks
      // above run each time.
      if (page.ActiveSelf()) continue;
      tab->OnBeginShow();
      page.SetActive(true);
      tab->OnShown();
    } else if (page.ActiveSelf()) {
      tab->OnBeginDismiss();
      page.SetActive(false);
      tab->OnDismissed();
    }
  }
}

void BaseTabController::Show(int32_t tabIndex) {
  const engine::Handle<BaseTabController> self(this);
  for (const auto& button : tabButtons) {
    if (!button) continue;
    // The listener checks a handle, so a press after the controller is gone does nothing; the
    // second argument is the key by which Dismiss removes it.
    button->OnClickedEvent.AddListener(
        [self](int32_t index) {
          if (self) self->OnChangeTab(index);
        },
        this);
  }
  currentTab = tabIndex;
  OnChangeTab(tabIndex);
}

void BaseTabController::Resume() {
  for (const auto& tab : tabs) {
    if (tab) tab->OnResume();
  }
}

void BaseTabController::Dismiss() {
  for (const auto& button : tabButtons) {
    if (button) button->OnClickedEvent.RemoveListener(this);
  }
  OnChangeTab(kNoTab);
}

BaseTab* BaseTabController::CurrentTab() const {
  const bool known = currentTab >= 0 && static_cast<size_t>(currentTab) < tabs.size();
  BaseTab* tab = known ? tabs[static_cast<size_t>(currentTab)].TryGet() : nullptr;
  if (!tab) engine::log::Error("{} has no tab {}", Owner().Path(), currentTab);
  return tab;
}

void BaseTabController::OnCloned(const engine::CloneMap& map) {
  for (auto& button : tabButtons) map.Remap(button);
  for (auto& tab : tabs) map.Remap(tab);
}

}  // namespace Quillary::UI::Tabs
