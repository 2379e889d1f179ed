// A tab bar for popups: selecting a tab shows the page at the tab's place among its siblings,
// hides the other pages and colours the tabs (selected, under the pointer, idle). A bottom bar
// may also act as the way home: then a tab the player selects closes the popup on top, unless
// that is the home popup. The popup controller initialises the groups placed below it.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

#include <vector>

namespace Tovima::UI::Popups {

class TabButton;

class TabGroup : public engine::Behaviour<TabGroup> {
 public:
  static constexpr engine::Color kSelected{16 / 255.0f, 0, 198 / 255.0f, 1};
  static constexpr engine::Color kHovered{83 / 255.0f, 157 / 255.0f, 236 / 255.0f, 1};
  static constexpr engine::Color kIdle{1, 1, 1, 1};

  // Authored: the selected tab (the first one when left empty), and page k for the tab at
  // place k among its siblings.
  engine::Handle<TabButton> tabSelected;
  std::vector<engine::Handle<engine::GameObject>> Pages;
  // A tab the player selects closes the popup on top, unless that is the home popup.
  bool checkedMainBotTap = false;

  void Initialize();
  // `CheckInit` is true only for the selection made at initialisation, which closes nothing.
  void OnTabSelected(TabButton& button, bool CheckInit);
  void OnTabEnter(TabButton& button);
  void OnTabExit(TabButton& button);
  // Every tab but the selected one takes the idle colour.
  void ResetTabs();
  void CloseLastPopup();

  const std::vector<engine::Handle<TabButton>>& TabButtons() const { return tabButtons; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ShowPageAt(size_t place);

  std::vector<engine::Handle<TabButton>> tabButtons;
  std::vector<engine::Handle<TabButton>> tabButtonsArray;
};

}  // namespace Tovima::UI::Popups
