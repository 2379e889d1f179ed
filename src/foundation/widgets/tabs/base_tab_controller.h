// Drives a row of tab buttons and their pages: button k shows page k and hides the others.
// Pages are found below the controller; while it is shown, it listens to its buttons.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <cstdint>
#include <vector>

namespace Quillary::UI::Tabs {

class BaseTab;
class BaseTabButton;

class BaseTabController : public engine::Behaviour<BaseTabController> {
 public:
  // What OnChangeTab takes for "no tab": every button deselected, every page hidden.
  static constexpr int32_t kNoTab = -1;

  // Numbers the buttons and pages found below it and hides every page. A button without a
  // page of its own is a logged error.
  void Initialize();
  void OnChangeTab(int32_t tabIndex);
  // Listens to the buttons (again with each call) and shows the tab.
  void Show(int32_t tabIndex);
  void Resume();
  void Dismiss();

  int32_t CurrentTabIndex() const { return currentTab; }
  // The current page; none, with a logged error, when there is no such page.
  BaseTab* CurrentTab() const;
  const std::vector<engine::Handle<BaseTabButton>>& TabButtons() const { return tabButtons; }
  const std::vector<engine::Handle<BaseTab>>& Tabs() const { return tabs; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Handle<BaseTabButton>> tabButtons;
  std::vector<engine::Handle<BaseTab>> tabs;
  int32_t currentTab = 0;
};

}  // namespace Quillary::UI::Tabs
