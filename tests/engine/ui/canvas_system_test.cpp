/*
 * Tests the canvas system from both sides: what it draws and in which order, and which object a
 * pointer reaches. Scenes are built with the UiScene helpers, a frame is run so the objects are in
 * place, and then BuildDrawList, RaycastAll and Reaches are compared. The draw list runs from back
 * to front and the hits from front to back, so the two must mirror each other, except for text,
 * which is drawn but not hit. Button and ScrollView are then tried with whole pointer gestures.
 */
#include "engine/ui/canvas_system.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui_scene.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr Vec2 kMiddle{540, 960};
constexpr Vec2 kBoxSize{200, 200};

class CanvasSystemTest : public UiScene {
 protected:
  // Keeps the order of RaycastAll, topmost first, so a test can compare stacking as a list of
  // names.
  std::vector<std::string> NamesHitAt(const Vec2& point) const {
    std::vector<std::string> names;
    for (Graphic* graphic : canvas.RaycastAll(point)) names.push_back(graphic->Owner().Name());
    return names;
  }
  // Each box is told apart in the draw list by the red of its colour.
  GameObject& MakeTinted(GameObject& parent, const std::string& name, float red) {
    GameObject& box = MakeBox(parent, name, kMiddle, kBoxSize);
    box.GetComponent<Image>()->color = {red, 0, 0, 1};
    return box;
  }
};

TEST_F(CanvasSystemTest, SortingOrderThenTreeOrderDecideWhatIsOnTop) {
  // Enabled first, but drawn over the other root by its higher order.
  GameObject& high = MakeCanvas("High", 5);
  GameObject& low = MakeCanvas("Low", 0);
  // Its 99 counts for nothing without override_sorting. As the first child of Low it is even drawn
  // first, beneath Back and Front.
  GameObject& inline_canvas = MakeCanvas("Inline", 99, &low);  // no override: draws as Low
  inline_canvas.GetComponent<RectTransform>()->Fill();
  MakeTinted(inline_canvas, "InlineBox", 0.1f);
  MakeTinted(low, "Back", 0.2f);
  GameObject& front = MakeTinted(low, "Front", 0.3f);
  world.Spawn("Label", &front, [](GameObject& made) {
    made.AddComponent<RectTransform>().Fill();
    made.AddComponent<Text>().text = "over the front";
  });
  MakeTinted(high, "HighBox", 0.5f);
  GameObject& popup = MakeCanvas("Popup", 10, &low);
  // With the override, its 10 is compared with the roots' orders, so a canvas inside Low ends up
  // above High at 5.
  popup.GetComponent<Canvas>()->override_sorting = true;
  popup.GetComponent<RectTransform>()->Fill();
  GameObject& popup_box = MakeTinted(popup, "PopupBox", 0.6f);
  Frames(1);

  EXPECT_EQ(NamesHitAt(kMiddle),
            (std::vector<std::string>{"PopupBox", "HighBox", "Front", "Back", "InlineBox"}));
  std::vector<float> reds;
  for (const UiDrawItem& item : canvas.BuildDrawList()) {
    // No box has a negative red, so -1 can stand for the label in the list.
    reds.push_back(item.kind == UiDrawItem::Kind::Text ? -1 : item.color.r);
  }
  EXPECT_EQ(reds, (std::vector<float>{0.1f, 0.2f, 0.3f, -1, 0.5f, 0.6f}));

  // The hit lands on PopupBox, yet the canvas object counts as reached: a hit on a descendant is
  // enough.
  EXPECT_TRUE(canvas.Reaches(popup, kMiddle));
  EXPECT_FALSE(canvas.Reaches(high, kMiddle));
  popup_box.SetActive(false);
  EXPECT_TRUE(canvas.Reaches(high, kMiddle));
  // Switches off the component alone. The object stays active, but without an enabled graphic it
  // no longer stops the pointer.
  high.GetComponentInChildren<Image>()->SetEnabled(false);
  // The label catches nothing: the front box under it is reached.
  EXPECT_TRUE(canvas.Reaches(front, kMiddle));
  // The box reaches 100 units to each side of its centre, so 150 to the right misses it.
  EXPECT_FALSE(canvas.Reaches(front, kMiddle + Vec2(150, 0)));
}

TEST_F(CanvasSystemTest, GroupsFadeAndStopThePointer) {
  struct Case {
    const char* name;
    float alpha;
    bool interactable;
    bool blocks_raycasts;
    bool card_ignores_groups_above;
    float card_alpha;  // as drawn; 0: not drawn
    const char* topmost;
    bool card_reached;
    bool below_reached;
  };
  const Case cases[] = {
      {"plain", 1, true, true, false, 0.8f, "Card", true, false},
      {"half faded", 0.5f, true, true, false, 0.4f, "Card", true, false},
      {"invisible still catches", 0, true, true, false, 0, "Card", true, false},
      {"not interactable swallows", 1, false, true, false, 0.8f, "Card", false, false},
      {"not blocking lets through", 1, true, false, false, 0.8f, "Below", false, true},
      {"ignoring the group above", 0.5f, false, false, true, 0.8f, "Card", true, false},
  };
  GameObject& root = MakeCanvas("Canvas");
  GameObject& below = MakeBox(root, "Below", kMiddle, kBoxSize);
  // A bare rectangle without a graphic: it adds nothing to the draw list or the hits and only
  // carries the group.
  GameObject& panel = MakeRect(root, "Panel", kMiddle, kBoxSize);
  auto& group = panel.AddComponent<CanvasGroup>();
  // Placed at the middle of the 200-unit panel, so the card covers the panel exactly and lies over
  // Below.
  GameObject& card = MakeBox(panel, "Card", {100, 100}, kBoxSize);
  card.GetComponent<Image>()->color.a = 0.8f;
  auto& card_group = card.AddComponent<CanvasGroup>();
  Frames(1);

  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    group.alpha = each.alpha;
    group.interactable = each.interactable;
    group.blocks_raycasts = each.blocks_raycasts;
    card_group.ignore_parent_groups = each.card_ignores_groups_above;
    // No frame runs between the cases: drawing and hit tests must read the group's fields as they
    // are now.
    const UiDrawList drawn = canvas.BuildDrawList();
    if (each.card_alpha > 0) {
      ASSERT_EQ(drawn.size(), 2u);
      // The card comes last in the list, and its own alpha is multiplied by the group's: 0.8 * 0.5
      // = 0.4.
      EXPECT_FLOAT_EQ(drawn.back().color.a, each.card_alpha);
    } else {
      // Only Below is left. An alpha of 0 drops the card from the drawing, although the checks
      // below still find it under the pointer.
      EXPECT_EQ(drawn.size(), 1u);
    }
    EXPECT_EQ(canvas.RaycastAll(kMiddle).front()->Owner().Name(), each.topmost);
    // Being topmost is not enough: a card that is not interactable is still hit first and hides
    // Below, but it does not count as reached.
    EXPECT_EQ(canvas.Reaches(card, kMiddle), each.card_reached);
    EXPECT_EQ(canvas.Reaches(below, kMiddle), each.below_reached);
  }
}

class ButtonClicks : public CanvasSystemTest {
 protected:
  void SetUp() override {
    root = &MakeCanvas("Canvas");
    GameObject& made = MakeBox(*root, "Ok", kMiddle, {300, 120});
    // Covers the whole button, so each press at the middle also shows that the label lets the
    // pointer through.
    world.Spawn("Label", &made, [](GameObject& label) {
      label.AddComponent<RectTransform>().Fill();
      label.AddComponent<Text>().text = "OK";
    });
    button = &made.AddComponent<Button>();
    button->AddListener([this] { ++clicks; });
    Frames(1);
  }
  GameObject* root = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonClicks, ClickOnlyWhenReleasedOverTheButton) {
  using Kind = PointerEvent::Kind;
  // The button is 300 wide around x = 540 and ends at 690, so 900 is well outside it.
  constexpr Vec2 kAway{900, 960};
  struct Step {
    Kind kind;
    Vec2 at;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int clicks;
  };
  const Case cases[] = {
      {"tap", {{Kind::Down, kMiddle}, {Kind::Up, kMiddle}}, 1},
      {"released away", {{Kind::Down, kMiddle}, {Kind::Move, kAway}, {Kind::Up, kAway}}, 0},
      {"wandered and came back",
       {{Kind::Down, kMiddle}, {Kind::Move, kAway}, {Kind::Move, kMiddle}, {Kind::Up, kMiddle}},
       1},
      {"pressed elsewhere", {{Kind::Down, kAway}, {Kind::Move, kMiddle}, {Kind::Up, kMiddle}}, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Cases share one button, so a press left unfinished by one of them would show up in the next.
    clicks = 0;
    for (const Step& step : each.steps) Pointer(step.kind, step.at);
    EXPECT_EQ(clicks, each.clicks);
  }
  // The last case ended with no clicks, so the count is already 0 for this check.
  button->interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClicks, SquashesOnUnscaledTimeAndSpringsBack) {
  world.Time().SetTimeScale(0);  // a paused game still has working buttons
  Press(kMiddle);
  // Enough frames for the squash to settle; were it on scaled time, the size would not change at
  // all.
  Frames(20);
  EXPECT_NEAR(button->GetTransform().LocalScale().x, button->pressed_scale, 1e-4f);
  Release(kMiddle);
  Frames(60);
  EXPECT_NEAR(button->GetTransform().LocalScale().x, 1, 1e-4f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClicks, AThrowingListenerDoesNotBreakTheCanvas) {
  // Drops the counting listener from SetUp, which would otherwise count each tap as well.
  button->RemoveAllListeners();
  button->AddListener([] { throw std::runtime_error("listener failed"); });
  button->AddListener([this] { ++clicks; });
  Tap(kMiddle);
  Tap(kMiddle);
  // One for each tap: the listener after the failing one still runs, and the second tap works like
  // the first.
  EXPECT_EQ(clicks, 2);
}

class ScrollingList : public CanvasSystemTest {
 protected:
  // A list 600 high in the middle of the screen, with content twice as high.
  static constexpr float kViewTop = 1260;
  static constexpr float kViewHeight = 600;

  void SetUp() override {
    GameObject& root = MakeCanvas("Canvas");
    GameObject& list = MakeBox(root, "List", kMiddle, {600, kViewHeight});
    scroll = &list.AddComponent<ScrollView>();
    // Without inertia the list stops where the pointer leaves it, so positions can be compared
    // exactly.
    scroll->inertia = false;
    GameObject& content = MakeRect(list, "Content", {0, 0}, {0, 0});
    auto& content_rect = *content.GetComponent<RectTransform>();
    // Anchored along the top edge of the list and hung from its own top, the content starts level
    // with the viewport. Its width follows the list; its height is size_delta.y alone, 1200.
    content_rect.anchor_min = {0, 1};
    content_rect.anchor_max = {1, 1};
    content_rect.pivot = {0.5f, 1};
    content_rect.size_delta = {0, 2 * kViewHeight};
    scroll->content = content_rect;
    first = &MakeItem(content, "First", 100);
    last = &MakeItem(content, "Last", 1000);
    Frames(1);
  }
  // A button `depth` below the top of the content.
  GameObject& MakeItem(GameObject& content, const std::string& name, float depth) {
    GameObject& item = MakeBox(content, name, {0, 0}, {400, 150});
    auto& rect = *item.GetComponent<RectTransform>();
    rect.anchor_min = rect.anchor_max = {0.5f, 1};
    // The y axis points up, so a depth below the top is negative.
    rect.anchored_position = {0, -depth};
    item.AddComponent<Button>().AddListener([this] { ++clicks; });
    return item;
  }
  // Grows as the content moves up: 0 shows its top, and 1200 - 600 = 600 shows its end.
  float Scrolled() const { return scroll->content->anchored_position.y; }

  ScrollView* scroll = nullptr;
  GameObject* first = nullptr;
  GameObject* last = nullptr;
  int clicks = 0;
};

TEST_F(ScrollingList, ATapClicksAndADragScrollsInstead) {
  const Vec2 on_first{540, kViewTop - 100};
  Tap(on_first);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Scrolled(), 0);

  Press(on_first);
  // Four moves of 50 make 200. The list must follow the full distance, the first step included.
  for (int step = 1; step <= 4; ++step) MoveTo(on_first + Vec2(0, 50.0f * step));
  Release(on_first + Vec2(0, 200));
  // Still the one click from the tap: a press that turned into a drag must not click on release.
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(Scrolled(), 200);
  Frames(60);
  // The drag took the press: the button let go and is back at its size.
  EXPECT_NEAR(first->GetTransform().LocalScale().x, 1, 1e-4f);
}

TEST_F(ScrollingList, WhatLiesOutsideTheViewportIsClippedAndCannotBePressed) {
  // The last item's rectangle lies below the viewport until the list is scrolled to its end.
  const Vec2 on_last{540, kViewTop - 1000};
  EXPECT_FALSE(canvas.Reaches(*last, on_last));
  EXPECT_EQ(canvas.RaycastAll(on_last).size(), 0u);
  Tap(on_last);
  EXPECT_EQ(clicks, 0);

  // Zero is the bottom end of the vertical range, not the top.
  scroll->SetNormalizedPosition({0, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(Scrolled(), kViewHeight);
  // The list moved up by 600, so the item's centre is now at 260 + 600 = 860, inside the viewport.
  EXPECT_TRUE(canvas.Reaches(*last, on_last + Vec2(0, kViewHeight)));

  const UiDrawList drawn = canvas.BuildDrawList();
  // The list's own box and the two items. First now lies above the viewport but stays in the draw
  // list; its clip is what hides it.
  ASSERT_EQ(drawn.size(), 3u);
  // The viewport clips its content, not its own background.
  EXPECT_FALSE(drawn[0].clip.has_value());
  for (size_t i = 1; i < drawn.size(); ++i) {
    ASSERT_TRUE(drawn[i].clip.has_value());
    EXPECT_FLOAT_EQ(drawn[i].clip->min.y, kViewTop - kViewHeight);
    EXPECT_FLOAT_EQ(drawn[i].clip->size.y, kViewHeight);
  }
}

}  // namespace
}  // namespace engine
