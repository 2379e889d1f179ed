/*
 * Drives a stack of popups through showing, pausing, resuming and dismissing, and checks the
 * stack, the sorting orders, the visibility and the order of the hooks. The fixture builds a
 * canvas root with three popups under it, wakes it and then initializes the controller. Each popup
 * writes its hooks, prefixed with its letter, into the shared vector hooks, which tests clear to
 * look at one step alone. The bool given to Show and Dismiss asks for animation, and an animated
 * change ends only as RunSeconds ticks the world.
 */
#include "foundation/popups/base_popup_controller.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tovima::UI::Popups {
namespace {

std::vector<std::string> hooks;

// A popup that writes down each hook as it runs.
template <char Name>
class Recording : public engine::Behaviour<Recording<Name>, BasePopup> {
 protected:
  void Note(const char* hook) { hooks.push_back(std::string(1, Name) + "." + hook); }
  void BeforeShow(const std::any& data) override {
    // The suffix shows whether a payload came along, without depending on its type.
    Note(data.has_value() ? "BeforeShow+data" : "BeforeShow");
  }
  void AfterShow() override { Note("AfterShow"); }
  void BeforeDismiss() override { Note("BeforeDismiss"); }
  void AfterDismissed() override { Note("AfterDismissed"); }
  void BeforePause() override { Note("BeforePause"); }
  void AfterPause() override { Note("AfterPause"); }
  void BeforeResume() override { Note("BeforeResume"); }
  void AfterResumed() override { Note("AfterResumed"); }
};
using Home = Recording<'H'>;
using PopupA = Recording<'A'>;
using PopupB = Recording<'B'>;
using Unregistered = Recording<'U'>;

class PopupStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks.clear();
    engine::GameObject& root = world.CreateObject("Popups");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sorting_order = kBase;
    stack = &root.AddComponent<PopupController>();
    home = &Add<Home>(root, "Home");
    a = &Add<PopupA>(root, "A");
    b = &Add<PopupB>(root, "B");
    world.Wake(root);
    // Comes after the popups are added and woken. Unregistered is left out on purpose, for the
    // test of unknown classes.
    stack->Initialize();
  }

  template <class T>
  T& Add(engine::GameObject& root, const char* name) {
    engine::GameObject& object = root.CreateChild(name);
    object.AddComponent<engine::RectTransform>().Fill();
    // Lets this nested canvas sort by its own order instead of the root's; Order reads that value.
    object.AddComponent<engine::Canvas>().override_sorting = true;
    object.AddComponent<engine::CanvasGroup>();
    // Added last, so the rect, canvas and group are already on the object.
    return object.AddComponent<T>();
  }

  void RunSeconds(float seconds) {
    // Small steps rather than one long tick, so animations advance as they would over frames: 0.3
    // seconds take about 18.
    for (float t = 0; t < seconds; t += 1 / 60.0f) world.Tick(1 / 60.0f);
  }

  std::vector<BasePopup*> Stack() const { return stack->Stack(); }
  static int Order(BasePopup* popup) { return popup->GetCanvas().sorting_order; }

  static constexpr int kBase = 10;
  using Action = BasePopupController::ShowAction;
  engine::World world;
  PopupController* stack = nullptr;
  Home* home = nullptr;
  PopupA* a = nullptr;
  PopupB* b = nullptr;
};

TEST_F(PopupStackTest, ShowActionsDecideWhatHappensToTheTop) {
  stack->Show<Home>(false);
  stack->Show<PopupA>(false, Action::DoNothing);
  EXPECT_EQ(Stack(), (std::vector<BasePopup*>{home, a}));
  // The order is the root's 10 plus the place in the stack counted from one: 11 for home, 12 for
  // a.
  EXPECT_EQ(Order(home), kBase + 1);
  EXPECT_EQ(Order(a), kBase + 2);
  EXPECT_TRUE(home->Owner().ActiveSelf());

  stack->Show<PopupB>(false, Action::PauseCurrent);
  EXPECT_EQ(Stack(), (std::vector<BasePopup*>{home, a, b}));
  EXPECT_TRUE(a->Owner().ActiveSelf());  // paused: hidden but still active
  EXPECT_EQ(a->GetCanvasGroup().alpha, 0);

  hooks.clear();
  // Without animation both of B's dismiss hooks run within this call. The resume of A begins here
  // too, but its closing hook needs the ticks below.
  stack->Dismiss<PopupB>(false);
  EXPECT_EQ(Stack(), (std::vector<BasePopup*>{home, a}));
  EXPECT_FALSE(b->Owner().ActiveSelf());
  EXPECT_EQ(hooks,
            (std::vector<std::string>{"B.BeforeDismiss", "B.AfterDismissed", "A.BeforeResume"}));
  RunSeconds(0.3f);
  EXPECT_EQ(hooks.back(), "A.AfterResumed");  // the new top is always resumed animated

  // a is taken off before b goes on, so b sits directly above home and a is inactive, not just
  // hidden as it was when paused.
  stack->Show<PopupB>(false, Action::DismissCurrent);
  EXPECT_EQ(Stack(), (std::vector<BasePopup*>{home, b}));
  EXPECT_FALSE(a->Owner().ActiveSelf());
}

TEST_F(PopupStackTest, ShowingTheTopAgainDoesNothingButALowerOneMovesUp) {
  stack->Show<Home>(false);
  stack->Show<PopupA>(false);
  hooks.clear();
  // The payload is dropped as well, since no hook runs to receive it.
  stack->Show<PopupA>(false, Action::DoNothing, std::any(5));
  EXPECT_TRUE(hooks.empty());
  // home moves from the bottom to the top and is not listed twice.
  stack->Show<Home>(false);
  EXPECT_EQ(Stack(), (std::vector<BasePopup*>{a, home}));
  EXPECT_EQ(hooks.front(), "H.BeforeShow");
}

TEST_F(PopupStackTest, AShowRightAfterADismissFinishesTheDismissFirst) {
  stack->Show<PopupA>(true);
  // Long enough for the show to finish, so the dismiss starts from a fully shown popup.
  RunSeconds(0.3f);
  hooks.clear();
  stack->Dismiss<PopupA>(true);
  // No tick lies between the two calls, so the dismiss is still under way when this show begins.
  stack->Show<PopupA>(true);
  // BeforeShow opens the show; its animation first completes the dismiss, whose closing hook
  // deactivates the object, and only then shows it again.
  EXPECT_EQ(hooks,
            (std::vector<std::string>{"A.BeforeDismiss", "A.BeforeShow", "A.AfterDismissed"}));
  // Active because the old dismiss deactivates the object before the show turns it on; the other
  // way round, the popup would end up hidden.
  EXPECT_TRUE(a->Owner().ActiveSelf());
  EXPECT_FALSE(a->GetCanvasGroup().interactable);  // showing: no input until it is in
  RunSeconds(0.3f);
  EXPECT_EQ(hooks.back(), "A.AfterShow");
  EXPECT_EQ(a->GetCanvasGroup().alpha, 1);
  EXPECT_TRUE(a->GetCanvasGroup().interactable);
}

TEST_F(PopupStackTest, UnknownClassesAndActionsFailAsTheyShould) {
  // Showing a class the controller does not know leaves the stack empty, while asking for it with
  // GetPopup throws.
  stack->Show<Unregistered>(false);
  EXPECT_TRUE(Stack().empty());
  EXPECT_THROW(stack->GetPopup<Unregistered>(), std::out_of_range);
  EXPECT_EQ(&stack->GetPopup<PopupA>(), a);

  stack->Show<Home>(false);
  // 7 is no ShowAction. The throw leaves the stack as it was, with a not added.
  EXPECT_THROW(stack->Show<PopupA>(false, static_cast<Action>(7)), std::out_of_range);
  EXPECT_EQ(Stack(), (std::vector<BasePopup*>{home}));
  stack->DismissCurrent(false);
  EXPECT_EQ(stack->Current(), nullptr);
}

TEST_F(PopupStackTest, ASecondPopupOfOneClassIsAnErrorThatNamesIt) {
  engine::World::Current();
  const int errors_before = engine::log::ErrorCount();
  engine::GameObject& root = world.CreateObject("Other");
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>();
  auto& other = root.AddComponent<PopupController>();
  // Both carry the same class under a second controller. The first one keeps the place, and the
  // second costs exactly one logged error.
  Add<PopupA>(root, "First");
  Add<PopupA>(root, "Second");
  world.Wake(root);
  other.Initialize();
  EXPECT_EQ(engine::log::ErrorCount(), errors_before + 1);
  EXPECT_EQ(other.GetPopup<PopupA>().Owner().Name(), "First");
}

}  // namespace
}  // namespace Tovima::UI::Popups
