/*
 * Builds three buttons and three pages under one controller and checks how taps, Show, Resume and
 * Dismiss change which page is active and which button is selected. A tap reaches the controller
 * through the engine button's listener, which calls OnClicked on the tab button. Pages log their
 * hooks into a shared list, so both the order of calls and the active state at that moment can be
 * compared. Initialize has to come before Show, and taps change pages only once Show has run.
 */
#include "foundation/widgets/tabs/base_tab_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_scene.h"
#include "foundation/widgets/tabs/base_tab.h"
#include "foundation/widgets/tabs/base_tab_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillary::UI::Tabs {
namespace {

// Shared by the three pages and kept between tests; the fixture and the tests clear it so that a
// comparison covers only the calls just made.
std::vector<std::string> hooks;

// The two finishing hooks also look at the owner's active flag. A plain "shown" proves the page
// was switched on before OnShown, and a plain "gone" that it was switched off before OnDismissed;
// the longer texts would make the comparison fail.
class NotedTab : public engine::Behaviour<NotedTab, BaseTab> {
 public:
  void OnInstantiate() override { Note("made"); }
  void OnBeginShow() override { Note("showing"); }
  void OnShown() override { Note(Owner().ActiveSelf() ? "shown" : "shown but off"); }
  void OnResume() override { Note("resumed"); }
  void OnBeginDismiss() override { Note("going"); }
  void OnDismissed() override { Note(Owner().ActiveSelf() ? "gone but on" : "gone"); }

 private:
  void Note(const char* what) { hooks.push_back("tab" + std::to_string(Index()) + " " + what); }
};

class NotedButton : public engine::Behaviour<NotedButton, BaseTabButton> {
 public:
  bool selected = false;
  void OnSelected() override { selected = true; }
  void OnDeselected() override { selected = false; }
};

// A bar of three buttons whose presses a scene binds to OnClicked, over three pages.
class BaseTabControllerTest : public engine::UiScene {
 protected:
  static constexpr int kTabs = 3;

  BaseTabControllerTest() {
    hooks.clear();
    engine::GameObject& root = MakeCanvas("Canvas");
    controller = &root.AddComponent<BaseTabController>();
    for (int k = 0; k < kTabs; ++k) {
      const std::string name = std::to_string(k);
      engine::GameObject& button = MakeBox(root, "Button" + name, At(k), {300, 150});
      buttons.push_back(&button.AddComponent<NotedButton>());
      // The pointer is captured by value because the vector grows in this loop, and a reference to
      // its last element would dangle after a reallocation.
      button.AddComponent<engine::Button>().AddListener([b = buttons.back()] { b->OnClicked(); });
      tabs.push_back(
          &MakeRect(root, "Page" + name, {540, 960}, {1000, 1000}).AddComponent<NotedTab>());
    }
    // Runs after the loop, so the controller finds all three pairs; the pages are still active
    // here and it is Initialize that hides them.
    controller->Initialize();
  }

  // Centres at 180, 540 and 900; with buttons 300 wide that leaves gaps of 60, so a tap hits just
  // one.
  static engine::Vec2 At(int k) { return {180 + 360 * static_cast<float>(k), 100}; }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const NotedTab* tab : tabs) shown.push_back(tab->Owner().ActiveSelf());
    return shown;
  }
  std::vector<bool> Selected() const {
    std::vector<bool> selected;
    for (const NotedButton* button : buttons) selected.push_back(button->selected);
    return selected;
  }

  BaseTabController* controller = nullptr;
  std::vector<NotedButton*> buttons;
  std::vector<NotedTab*> tabs;
};

// All pages are instantiated before the first is dismissed, so the log holds three "made" entries
// and then a going and gone pair per page.
TEST_F(BaseTabControllerTest, SetUpNumbersThePairsAndHidesEveryPage) {
  EXPECT_EQ(hooks, (std::vector<std::string>{"tab0 made", "tab1 made", "tab2 made", "tab0 going",
                                             "tab0 gone", "tab1 going", "tab1 gone", "tab2 going",
                                             "tab2 gone"}));
  EXPECT_EQ(buttons[2]->Index(), 2);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  Tap(At(1));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "not listening before Show";
}

// On a change the old page is completely dismissed before the new one begins to show. Resume
// reaches the hidden pages too, not just the current one.
TEST_F(BaseTabControllerTest, ShownItFollowsTheButtonsUntilDismissed) {
  controller->Show(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));

  hooks.clear();
  Tap(At(2));
  EXPECT_EQ(hooks,
            (std::vector<std::string>{"tab1 going", "tab1 gone", "tab2 showing", "tab2 shown"}));
  EXPECT_EQ(controller->CurrentTab(), tabs[2]);
  EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));

  hooks.clear();
  controller->Resume();
  EXPECT_EQ(hooks, (std::vector<std::string>{"tab0 resumed", "tab1 resumed", "tab2 resumed"}));

  controller->Dismiss();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
  // Dismiss hides the page and deselects its button but keeps the index.
  EXPECT_EQ(controller->CurrentTabIndex(), 2) << "the last tab is remembered";
  Tap(At(0));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

// Two calls to Show leave two subscriptions, and Dismiss takes away one. The tap on button 2
// therefore still turns its page on, even after the controller was dismissed.
TEST_F(BaseTabControllerTest, EachShowListensOnceMoreAndEachDismissStopsOnce) {
  controller->Show(0);
  controller->Show(0);
  hooks.clear();
  Tap(At(1));
  // Told twice, to the same end: the second change finds page 1 already on.
  EXPECT_EQ(hooks,
            (std::vector<std::string>{"tab0 going", "tab0 gone", "tab1 showing", "tab1 shown"}));
  controller->Dismiss();
  Tap(At(2));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true})) << "one subscription is left";
}

}  // namespace
}  // namespace Quillary::UI::Tabs
