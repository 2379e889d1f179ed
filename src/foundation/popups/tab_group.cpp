/*
 * Keeps one tab selected and makes the pages and colours agree with it. Initialize gathers the
 * buttons and makes the first selection through OnTabSelected, the same path a click takes later,
 * while hovering only repaints. ResetTabs spares the tab held in tabSelected, so OnTabSelected
 * stores the new tab before it resets the colours.
 */
#include "foundation/popups/tab_group.h"

#include "engine/core/log.h"
#include "foundation/core/type_name.h"
#include "foundation/popups/base_popup_controller.h"
#include "foundation/popups/tab_button.h"

#include <typeinfo>

namespace Tovima::UI::Popups {

void TabGroup::Initialize() {
  tabButtons.clear();
  tabButtonsArray.clear();
  for (TabButton* button : Owner().GetComponentsInChildren<TabButton>()) {
    tabButtonsArray.emplace_back(button);
  }
  for (const auto& button : tabButtonsArray) {
    // Looks up the button's picture, which the selection made below needs for colouring.
    button->Initialize();
    tabButtons.push_back(button);
  }
  // Tested before the fallback, because afterwards a lost tab and one never set look alike.
  if (tabSelected.LifeToken() && !tabSelected) {
    engine::log::Error("The selected tab of {} is gone; its first tab is selected instead",
                       Owner().Path());
  }
  if (!tabSelected && !tabButtons.empty()) tabSelected = tabButtons.front();
  if (tabSelected) OnTabSelected(*tabSelected, true);
}

void TabGroup::OnTabSelected(TabButton& button, bool CheckInit) {
  // The tab selected before is told first, even when it is this one.
  if (TabButton* previous = tabSelected.TryGet()) previous->DeSelected();
  tabSelected = button;
  button.Selected();
  button.SetColor(kSelected);
  // A tab at place 2 shows Pages[2] and hides the rest; a place past the last page hides them all.
  ShowPageAt(button.Owner().SiblingIndex());
  ResetTabs();
  if (checkedMainBotTap && !CheckInit) CloseLastPopup();
}

void TabGroup::ShowPageAt(size_t place) {
  for (size_t k = 0; k < Pages.size(); ++k) {
    engine::GameObject* page = Pages[k].TryGet();
    if (!page) {
      engine::log::Error("Tab group {} has no page {}", Owner().Path(), k);
      continue;
    }
    page->SetActive(k == place);
  }
}

void TabGroup::OnTabEnter(TabButton& button) {
  // Takes the hover colour off the other tabs first; the selected tab keeps its own.
  ResetTabs();
  if (tabSelected.TryGet() != &button) button.SetColor(kHovered);
}

void TabGroup::OnTabExit(TabButton&) { ResetTabs(); }

void TabGroup::ResetTabs() {
  for (const auto& button : tabButtons) {
    if (button && button != tabSelected) button->SetColor(kIdle);
  }
}

void TabGroup::CloseLastPopup() {
  if (!PopupController::HasInstance()) {
    engine::log::Error("Tab group {} found no popup controller to close a popup of",
                       Owner().Path());
    return;
  }
  BasePopupController& controller = PopupController::Instance();
  BasePopup* top = controller.Current();
  if (!top) return;
  const BasePopup* home = controller.MainPopup();
  // Compares classes, not objects, so a popup of the home popup's class stays open. With no home
  // popup, the top one is closed.
  if (home && typeid(*top) == typeid(*home)) return;
  top->Close();
  engine::log::Info(Quillary::Utils::Demangle(typeid(*top)));
}

void TabGroup::OnCloned(const engine::CloneMap& map) {
  map.Remap(tabSelected);
  for (auto& page : Pages) map.Remap(page);
  for (auto& button : tabButtons) map.Remap(button);
  for (auto& button : tabButtonsArray) map.Remap(button);
}

}  // namespace Tovima::UI::Popups
