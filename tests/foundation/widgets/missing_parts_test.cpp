// A widget whose scene left out a part it needs (a tab, a label, a box) says so in the log and
// goes on; it never reaches for what is not there.
#include "engine/core/log.h"
#include "engine/ui/ui_scene.h"
#include "foundation/popups/tab_button.h"
#include "foundation/popups/tab_group.h"
#include "foundation/widgets/layouts/vertical_layout_item.h"
#include "foundation/widgets/level_ui.h"
#include "foundation/widgets/slide_ui_manager.h"
#include "foundation/widgets/swipe.h"
#include "foundation/widgets/swipe_ui/base_page.h"
#include "foundation/widgets/swipe_ui/base_swiper.h"
#include "foundation/widgets/tabs/base_tab.h"
#include "foundation/widgets/tabs/base_tab_button.h"
#include "foundation/widgets/tabs/base_tab_controller.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::GameObject;

// The pieces of all cases gather under this one canvas and are not removed between cases, so each
// case works on the objects it has just made.
class MissingPartsTest : public engine::UiScene {
 protected:
  MissingPartsTest() { root = &MakeCanvas("Canvas"); }

  // Every piece sits in the middle of the screen with a size of 200, covering x 440 to 640 and y
  // 860 to 1060.
  GameObject& Piece(const char* name) { return MakeRect(*root, name, {540, 960}, {200, 200}); }

  GameObject* root = nullptr;
};

TEST_F(MissingPartsTest, EachMissingPartIsALoggedErrorAndTheRestGoesOn) {
  struct Case {
    const char* label;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"a day label without its text",
       [this] { Piece("Day").AddComponent<Quillary::UI::LevelUI>(); }},
      {"a sliding panel without its box",
       [this] {
         auto& panel = Piece("Slide").AddComponent<Tovima::UI::SlideUIManager>();
         // Starts at 2 so that a slide to the right has somewhere to go. The index still drops to
         // 1 although there is no box to move.
         panel.i = 2;
         panel.SlideToRight();
         EXPECT_EQ(panel.i, 1);
       }},
      {"a swipe without its panel",
       [this] {
         Piece("Swipe").AddComponent<Tovima::UI::Swipe>();
         // The press lands in the centre of the piece, and the release 240 further left makes the
         // gesture a swipe.
         Press({540, 960});
         Release({300, 960});
       }},
      {"a tab bar whose page is gone",
       [this] {
         GameObject& bar = Piece("Bar");
         auto& group = bar.AddComponent<Tovima::UI::Popups::TabGroup>();
         MakeBox(bar, "Tab", {100, 100}, {100, 100}).AddComponent<Tovima::UI::Popups::TabButton>();
         GameObject& page = Piece("Page");
         // The doomed page comes first in the list, so the check on the second one shows that the
         // bar carries on past the gap.
         group.Pages = {page, Piece("Other page")};
         // Destroyed at once, so the bar's reference is already dead when Initialize runs.
         world.DestroyImmediate(page);
         group.Initialize();
         EXPECT_FALSE(group.Pages[1]->ActiveSelf()) << "the other pages still follow";
       }},
      {"a tab without a picture",
       [this] {
         GameObject& bar = Piece("Bar");
         auto& group = bar.AddComponent<Tovima::UI::Popups::TabGroup>();
         // Made as a bare rectangle, unlike the tabs made with MakeBox elsewhere, so there is no
         // image for the bar to colour.
         MakeRect(bar, "Tab", {100, 100}, {100, 100}).AddComponent<Tovima::UI::Popups::TabButton>();
         group.Initialize();
       }},
      {"a tab bar whose chosen tab is gone",
       [this] {
         GameObject& bar = Piece("Bar");
         auto& group = bar.AddComponent<Tovima::UI::Popups::TabGroup>();
         auto& first = MakeBox(bar, "Tab", {100, 100}, {100, 100})
                           .AddComponent<Tovima::UI::Popups::TabButton>();
         // The chosen tab is placed under the canvas and not under the bar. Once it is destroyed,
         // the bar has to fall back to its own first tab.
         GameObject& chosen = MakeBox(*root, "Gone", {100, 100}, {100, 100});
         group.tabSelected = chosen.AddComponent<Tovima::UI::Popups::TabButton>();
         world.DestroyImmediate(chosen);
         group.Initialize();
         EXPECT_EQ(group.tabSelected.TryGet(), &first);
       }},
      {"a tab controller with more buttons than tabs",
       [this] {
         GameObject& bar = Piece("Tabs");
         auto& controller = bar.AddComponent<Quillary::UI::Tabs::BaseTabController>();
         for (const char* name : {"A", "B"}) {
           // Two buttons face a single page, so index 1 is a valid button without a tab. Showing
           // it leaves no current tab.
           MakeRect(bar, name, {0, 0}, {10, 10}).AddComponent<Quillary::UI::Tabs::BaseTabButton>();
         }
         MakeRect(bar, "Page", {0, 0}, {10, 10}).AddComponent<Quillary::UI::Tabs::BaseTab>();
         controller.Initialize();
         controller.Show(1);
         EXPECT_EQ(controller.CurrentTab(), nullptr);
       }},
      {"a swiper with a page but no label",
       [this] {
         GameObject& view = Piece("Swiper");
         auto& swiper = view.AddComponent<Quillary::UI::SwipeUI::BaseSwiper>();
         for (const char* name : {"A", "B"}) {
           // Two pages make index 1 a real page, which leaves the label as the missing part.
           MakeRect(view, name, {0, 0}, {10, 10}).AddComponent<Quillary::UI::SwipeUI::BasePage>();
         }
         swiper.Initialize();
         swiper.SetCurrentIndex(1);
       }},
      {"a swiper without pages",
       [this] {
         auto& swiper = Piece("Swiper").AddComponent<Quillary::UI::SwipeUI::BaseSwiper>();
         swiper.Initialize();
         EXPECT_EQ(swiper.CurrentPage(), nullptr);
       }},
      {"a list entry outside any list",
       [this] {
         // The entry's parent is the plain canvas, which has no layout group. There are no
         // neighbours to move, but the entry's own scale still goes to zero.
         auto& entry = Piece("Entry").AddComponent<Quillary::UI::Layouts::VerticalLayoutItem>();
         entry.Setup();
         entry.Hide(false, false);
         EXPECT_FLOAT_EQ(entry.GetTransform().LocalScale().x, 0) << "it still folds itself";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Taken anew for each case, so errors from earlier cases do not count towards this one.
    const int errors = engine::log::ErrorCount();
    EXPECT_NO_THROW(c.act());
    // Two frames give parts that do their work during an update the chance to run into what is
    // missing.
    Frames(2);
    // At least one new error is required. The exact number is left open, because a part may report
    // the same gap more than once.
    EXPECT_GT(engine::log::ErrorCount(), errors);
  }
}

}  // namespace
