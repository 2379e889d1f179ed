/*
 * Builds a canvas with two popups and a bar of three tabs, then drives the bar through the popup
 * controller and through real taps. Each tab's listeners write its index with a plus or minus into
 * one shared list, so the tests check the order of selection and deselection as well as the
 * result. Pages are matched to tabs by position, and the tab picture's colour shows its state. The
 * bar does nothing useful until the controller has been initialised, so each test sets its
 * switches, locks or page list first and calls Initialize afterwards.
 */
#include "foundation/popups/tab_group.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_scene.h"
#include "foundation/popups/base_popup_controller.h"
#include "foundation/popups/tab_button.h"
#include "foundation/widgets/resource_count_ui.h"
#include "foundation/widgets/resource_manager_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tovima::UI::Popups {

// Answering true here is what sets this popup apart from TabsOther: a bar with checkedMainBotTap
// on leaves it open when a tab is tapped, while TabsOther is closed.
class TabsHome : public engine::Behaviour<TabsHome, BasePopup> {
 public:
  bool IsMainPopup() const override { return true; }
};
class TabsOther : public engine::Behaviour<TabsOther, BasePopup> {};

namespace {

using Action = BasePopupController::ShowAction;

// A popup controller with a home popup, one other popup and a bottom bar of three tabs with a
// page each, as a scene places them; the controller initialises the bar.
class TabGroupTest : public engine::UiScene {
 protected:
  static constexpr int kTabs = 3;

  TabGroupTest() {
    root = &MakeCanvas("Popups");
    stack = &root->AddComponent<PopupController>();
    home = &AddPopup<TabsHome>("Home");
    other = &AddPopup<TabsOther>("Other");
    bar_object = &MakeRect(*root, "Bar", {540, 100}, {1080, 200});
    bar = &bar_object->AddComponent<TabGroup>();
    for (int k = 0; k < kTabs; ++k) {
      engine::GameObject& tab =
          MakeBox(*bar_object, "Tab" + std::to_string(k), Center(k), {300, 150});
      tabs.push_back(&tab.AddComponent<TabButton>());
      const std::string name = std::to_string(k);
      // The name is captured by value because the listeners run long after this loop pass has
      // ended. Selecting tab 2 while tab 0 is chosen yields "0-" and then "2+".
      tabs.back()->onTabSelected.AddListener([this, name] { events.push_back(name + "+"); });
      tabs.back()->onTabDeSelected.AddListener([this, name] { events.push_back(name + "-"); });
      pages.push_back(&MakeRect(*root, "Page" + name, {540, 960}, {1080, 1000}));
      bar->Pages.emplace_back(*pages.back());
    }
  }

  // The components are added inside the spawn callback, so the popup is complete by the time Spawn
  // returns. The callback fills the local pointer by reference, and it must have run before the
  // return below reads it.
  template <class T>
  T& AddPopup(const std::string& name) {
    T* popup = nullptr;
    world.Spawn(name, root, [&popup](engine::GameObject& object) {
      object.AddComponent<engine::RectTransform>().Fill();
      object.AddComponent<engine::Canvas>().override_sorting = true;
      object.AddComponent<engine::CanvasGroup>();
      popup = &object.AddComponent<T>();
    });
    return *popup;
  }

  // Three tabs share a width of 1080, so each gets 360 and the centres lie at x 180, 540 and 900.
  // With boxes 300 wide, a tap on one centre cannot land on a neighbour.
  static engine::Vec2 Center(int tab) { return {180 + 360 * static_cast<float>(tab), 100}; }
  engine::Color ColorOf(int tab) const {
    return tabs[static_cast<size_t>(tab)]->Owner().GetComponent<engine::Image>()->color;
  }
  std::vector<bool> PagesShown() const {
    std::vector<bool> shown;
    for (const auto* page : pages) shown.push_back(page->ActiveSelf());
    return shown;
  }

  engine::GameObject* root = nullptr;
  engine::GameObject* bar_object = nullptr;
  PopupController* stack = nullptr;
  TabsHome* home = nullptr;
  TabsOther* other = nullptr;
  TabGroup* bar = nullptr;
  std::vector<TabButton*> tabs;
  std::vector<engine::GameObject*> pages;
  std::vector<std::string> events;
};

TEST_F(TabGroupTest, TheControllerSelectsTheFirstTabOfEachBarAndGathersItsResourcePanel) {
  bar->checkedMainBotTap = true;
  auto& panel = root->AddComponent<Tovima::UI::ResourceManagerUI>();
  MakeRect(*root, "Coins", {100, 1800}, {200, 80}).AddComponent<Tovima::UI::ResourceCountUI>();
  // This second counter is switched off before Initialize gathers them, which is why the panel
  // ends up with one counter and not two.
  MakeRect(*root, "Keys", {300, 1800}, {200, 80})
      .AddComponent<Tovima::UI::ResourceCountUI>()
      .Owner()
      .SetActive(false);
  stack->Initialize();

  ASSERT_EQ(stack->TabGroups().size(), 1u);
  EXPECT_EQ(stack->ResourceManagerUI(), &panel);
  EXPECT_EQ(panel.ResourceCountUIs().size(), 1u) << "only the counters that are on";
  // The first tab is the old and the new selection alike: told of both, in that order.
  EXPECT_EQ(events, (std::vector<std::string>{"0-", "0+"}));
  EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(ColorOf(0), TabGroup::kSelected);
  EXPECT_EQ(ColorOf(1), TabGroup::kIdle);
  EXPECT_TRUE(stack->Stack().empty());
}

TEST_F(TabGroupTest, ATappedTabShowsItsPageAndAHomeBarClosesAnyPopupButTheHome) {
  struct Case {
    const char* label;
    bool home_bar;
    bool other_on_top;
    size_t stack_after;
  };
  for (const Case& c : {Case{"home bar over another popup", true, true, 1},
                        Case{"home bar over the home", true, false, 1},
                        Case{"plain bar over another popup", false, true, 2}}) {
    SCOPED_TRACE(c.label);
    bar->checkedMainBotTap = c.home_bar;
    stack->Initialize();
    // The cases share one bar, and the case before leaves tab 2 selected. Going back to tab 0
    // gives each case the same start, without which the tap would not report "0-".
    bar->OnTabSelected(*tabs[0], true);
    stack->Show<TabsHome>(false);
    if (c.other_on_top) stack->Show<TabsOther>(false);
    // Drops what the preparation above wrote, so the list holds just the tap's own events.
    events.clear();

    ::testing::internal::CaptureStderr();
    Tap(Center(2));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(ColorOf(2), TabGroup::kSelected);
    EXPECT_EQ(ColorOf(0), TabGroup::kIdle);
    EXPECT_EQ(stack->Stack().size(), c.stack_after);
    // A popup is closed when both conditions hold; then the stack shrinks from two to one and the
    // log names the closed type. In the other two cases the stack stays as it was.
    const bool closed = c.home_bar && c.other_on_top;
    EXPECT_EQ(log.find("Tovima::UI::Popups::TabsOther") != std::string::npos, closed) << log;
    // The stack holds one popup after the first two cases and two after the last. Two calls empty
    // it in each case, the spare one finding nothing to dismiss.
    stack->DismissCurrent(false);
    stack->DismissCurrent(false);
  }
}

TEST_F(TabGroupTest, ATabLightsUpUnderTheFingerAndALockedOneCannotBeSelected) {
  tabs[1]->Locked = true;
  stack->Initialize();
  // Tab 1 is locked and tab 2 is free. Both take the hover colour while pressed, but on release
  // tab 1 falls back to idle and tab 2 becomes selected.
  for (int tab : {1, 2}) {
    SCOPED_TRACE(tab);
    Press(Center(tab));
    EXPECT_EQ(ColorOf(tab), TabGroup::kHovered);
    Release(Center(tab));
  }
  EXPECT_EQ(ColorOf(1), TabGroup::kIdle);
  EXPECT_EQ(ColorOf(2), TabGroup::kSelected);
  EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, true}));

  Press(Center(2));
  EXPECT_EQ(ColorOf(2), TabGroup::kSelected) << "the selected tab keeps its colour";
  Release(Center(2));
}

TEST_F(TabGroupTest, ATabBeyondThePagesHidesThemAll) {
  // With two pages left, the tap on tab 2 has no page at its index. The removed page is no longer
  // the bar's concern, so the checks below leave it out.
  bar->Pages.pop_back();
  stack->Initialize();
  Tap(Center(2));
  EXPECT_FALSE(pages[0]->ActiveSelf());
  EXPECT_FALSE(pages[1]->ActiveSelf());
  EXPECT_EQ(ColorOf(2), TabGroup::kSelected);
}

}  // namespace
}  // namespace Tovima::UI::Popups
