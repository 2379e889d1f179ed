/*
 * Checks two small widgets against state kept elsewhere. The day label takes the current level
 * from GameBase when it is shown and again on each LevelChanged event while visible, and the
 * button group switches its buttons off around its own appearance. The fixture makes an in-memory
 * preference store current first, so the level set by a test does not touch stored data.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_scene.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/widgets/action_btn.h"
#include "foundation/widgets/action_btn_group.h"
#include "foundation/widgets/level_ui.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillary::UI {
namespace {

using Observer::EventDispatcher;
using Observer::EventTypes;

class SmallWidgetsTest : public engine::UiScene {
 protected:
  SmallWidgetsTest() {
    store->MakeCurrent();
    root = &MakeCanvas("Canvas");
  }

  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  engine::GameObject* root = nullptr;
};

TEST_F(SmallWidgetsTest, TheDayLabelReadsTheLevelWhenShownAndWhileItListens) {
  const int errors = engine::log::ErrorCount();
  GameBase::SetCurrentLevel(7);
  engine::GameObject& object = MakeRect(*root, "Day", {540, 1800}, {400, 100});
  engine::Text& label = object.AddComponent<engine::Text>();
  // The object is off while the widget is added and its label assigned, so the widget first comes
  // on with the label in place.
  object.SetActive(false);
  object.AddComponent<LevelUI>().level = label;
  object.SetActive(true);
  EXPECT_EQ(label.text, "DAY 7");

  // Setting the level does not announce it. The dispatch on the next line is what makes a visible
  // label read it again.
  GameBase::SetCurrentLevel(8);
  EventDispatcher::Dispatch(EventTypes::LevelChanged);
  EXPECT_EQ(label.text, "DAY 8");

  object.SetActive(false);
  GameBase::SetCurrentLevel(9);
  EventDispatcher::Dispatch(EventTypes::LevelChanged);
  EXPECT_EQ(label.text, "DAY 8") << "a hidden label no longer listens";
  object.SetActive(true);
  EXPECT_EQ(label.text, "DAY 9");
  // One more round of hiding and showing, so that an unbalanced start or stop of listening would
  // turn up in the error count.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(engine::log::ErrorCount(), errors) << "each showing listens once, and stops once";
}

// A group that hides its buttons, as a real group would, and writes down when.
class RecordingGroup : public engine::Behaviour<RecordingGroup, ActionBtnGroup> {
 public:
  std::vector<std::string>* steps = nullptr;
  std::vector<ActionBtn*> buttons;
  // Notes whether the group's object is on at the moment of the call, which tells the two callers
  // apart. The steps pointer has no default target and must be set before the group is used.
  void DeactivateAllButton() override {
    steps->push_back(Owner().ActiveSelf() ? "hide buttons while on" : "hide buttons while off");
    for (ActionBtn* button : buttons) button->Toogle(false);
  }
};

TEST_F(SmallWidgetsTest, AButtonGroupHidesItsButtonsBeforeItComesOrGoes) {
  std::vector<std::string> steps;
  engine::GameObject& panel = MakeRect(*root, "Panel", {540, 960}, {600, 600});
  auto& group = panel.AddComponent<RecordingGroup>();
  group.steps = &steps;
  for (const char* name : {"Retry", "Skip"}) {
    group.buttons.push_back(
        &MakeBox(panel, name, {300, 300}, {200, 100}).AddComponent<ActionBtnAds>());
  }
  group.Deactivate();
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FALSE(group.buttons[0]->Shown());

  // A button's own switch is what it reports, whatever its group does.
  group.buttons[1]->Toogle(true);
  // Shown reports the button's own switch, so it is true even though the hidden panel keeps the
  // button off the screen.
  EXPECT_TRUE(group.buttons[1]->Shown());
  EXPECT_FALSE(group.buttons[1]->Owner().ActiveInHierarchy());

  group.Active(std::string("ignored"));
  EXPECT_TRUE(panel.ActiveSelf());
  // The button was switched on while the panel was off. Active clears it again, so nothing left
  // over appears with the group.
  EXPECT_FALSE(group.buttons[1]->Shown());
  // The first entry comes from Deactivate, which hides the buttons before the panel goes. The
  // second comes from Active, which hides them before the panel returns.
  EXPECT_EQ(steps, (std::vector<std::string>{"hide buttons while on", "hide buttons while off"}));
}

}  // namespace
}  // namespace Quillary::UI
