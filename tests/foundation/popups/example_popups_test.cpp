#include "foundation/popups/example_popups.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_scene.h"
#include "foundation/popups/base_popup_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tovima::UI::Popups {
namespace {

// The trial scene: three buttons that call Test's operations, and a popup stack with the three
// example popups, each with a button of its own that calls its ClickTest.
class ExamplePopupsTest : public engine::UiScene {
 protected:
  static constexpr engine::Vec2 kClose{540, 960};

  ExamplePopupsTest() {
    engine::GameObject& buttons = MakeCanvas("Buttons");
    engine::GameObject& root = MakeCanvas("Popups", 10);
    stack = &root.AddComponent<PopupController>();
    test = &buttons.AddComponent<Popups::Test>();
    test->controller = *stack;
    Bind(MakeBox(buttons, "Show1", ShowAt(1), {200, 100}), [this] { test->Show1(); });
    Bind(MakeBox(buttons, "Show2", ShowAt(2), {200, 100}), [this] { test->Show2(); });
    Bind(MakeBox(buttons, "Show3", ShowAt(3), {200, 100}), [this] { test->Show3(); });
    popup1 = &AddPopup<Popup1>(root, "Popup1");
    popup2 = &AddPopup<Popup2>(root, "Popup2");
    popup3 = &AddPopup<Popup3>(root, "Popup3");
    stack->Initialize();
  }

  static engine::Vec2 ShowAt(int which) { return {200 * static_cast<float>(which), 150}; }

  void Bind(engine::GameObject& object, std::function<void()> call) {
    object.AddComponent<engine::Button>().AddListener(std::move(call));
  }

  // A popup as the content makes one, with a close button in the middle of its group.
  template <class T>
  T& AddPopup(engine::GameObject& root, const std::string& name) {
    T* popup = nullptr;
    engine::GameObject& object = world.Spawn(name, &root, [&popup](engine::GameObject& made) {
      made.AddComponent<engine::RectTransform>().Fill();
      made.AddComponent<engine::Canvas>().override_sorting = true;
      made.AddComponent<engine::CanvasGroup>();
      popup = &made.AddComponent<T>();
    });
    engine::GameObject& group = world.Spawn("AnimateGroup", &object, [](engine::GameObject& made) {
      made.AddComponent<engine::RectTransform>().Fill();
    });
    popup->animatedGroup = group;
    Bind(MakeBox(group, "Close", kClose, {300, 150}), [popup] { popup->ClickTest(); });
    return *popup;
  }

  void TapAndSettle(const engine::Vec2& at) {
    Tap(at);
    Frames(30);  // the show and hide animations run their course
  }
  std::vector<BasePopup*> Stack() const { return stack->Stack(); }

  PopupController* stack = nullptr;
  Popups::Test* test = nullptr;
  Popup1* popup1 = nullptr;
  Popup2* popup2 = nullptr;
  Popup3* popup3 = nullptr;
};

TEST_F(ExamplePopupsTest, TheButtonsStackThePopupsAndEachClosesItselfWithALine) {
  TapAndSettle(ShowAt(1));
  EXPECT_EQ(Stack(), (std::vector<BasePopup*>{popup1}));

  // Popup1 covers nothing: its only graphic is its close button, so Show2 is still in reach.
  TapAndSettle(ShowAt(2));
  EXPECT_EQ(Stack(), (std::vector<BasePopup*>{popup1, popup2}));
  EXPECT_TRUE(popup1->Owner().ActiveSelf());
  EXPECT_EQ(popup1->GetCanvasGroup().alpha, 0) << "paused below Popup2";

  ::testing::internal::CaptureStderr();
  TapAndSettle(kClose);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Click"), std::string::npos) << log;
  EXPECT_EQ(Stack(), (std::vector<BasePopup*>{popup1}));
  EXPECT_FALSE(popup2->Owner().ActiveSelf());
  EXPECT_EQ(popup1->GetCanvasGroup().alpha, 1) << "resumed";

  TapAndSettle(ShowAt(3));
  EXPECT_EQ(Stack(), (std::vector<BasePopup*>{popup1, popup3}));
  EXPECT_EQ(popup1->GetCanvasGroup().alpha, 1) << "left open below Popup3";
  TapAndSettle(kClose);  // the top one's button is drawn over the one below
  TapAndSettle(kClose);
  EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace Tovima::UI::Popups
