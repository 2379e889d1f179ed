/*
 * Moves a scroll view's content by setting its velocity or by dragging with the pointer, then
 * follows it frame by frame until it rests. The content hangs from the top of the view, and its
 * anchored y is the scroll offset: 0 shows the start, and larger values lift the content to show
 * what lies further down.
 */
#include "engine/ui/scroll_view.h"

#include "ui_scene.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle{540, 960};
constexpr float kViewHeight = 600;
// What a correction at an edge may leave of rounding.
constexpr float kRounding = 1e-3f;

class ScrollViewTest : public UiScene {
 protected:
  void SetUp() override {
    GameObject& root = MakeCanvas("Canvas");
    GameObject& list = MakeBox(root, "List", kMiddle, {600, kViewHeight});
    scroll = &list.AddComponent<ScrollView>();
    GameObject& content = MakeRect(list, "Content", {0, 0}, {0, 0});
    content_rect = content.GetComponent<RectTransform>();
    // The anchors span the top edge of the list and the pivot is the content's own top, so an
    // anchored y of 0 lines the two tops up.
    content_rect->anchor_min = {0, 1};
    content_rect->anchor_max = {1, 1};
    content_rect->pivot = {0.5f, 1};
    scroll->content = *content_rect;
    SetContentHeight(2000);
    Frames(1);
  }
  // Both anchors share one y, so the delta is the full height; the 0 across keeps the list's
  // width.
  void SetContentHeight(float height) { content_rect->size_delta = {0, height}; }
  float Scrolled() const { return content_rect->anchored_position.y; }

  ScrollView* scroll = nullptr;
  RectTransform* content_rect = nullptr;
};

TEST_F(ScrollViewTest, AFlickSlowsDownStopsAndNeverLeavesTheEnds) {
  struct Case {
    const char* name;
    float content_height;
    float velocity;
    float lowest;  // where it may come to rest
    float highest;
  };
  // The furthest offset, 1400, where the bottom of the content meets the bottom of the view.
  constexpr float kEnd = 2000 - kViewHeight;
  const Case cases[] = {
      {"gentle flick stops on the way", 2000, 500, 100, kEnd - 100},
      {"hard flick stops at the end", 2000, 10000, kEnd, kEnd},
      {"flick past the start", 2000, -3000, 0, 0},
      {"content that fits stays at the top", 300, 3000, 0, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    SetContentHeight(each.content_height);
    content_rect->anchored_position = {0, 0};
    scroll->velocity = {0, each.velocity};
    // Content shorter than the view has no range at all: 300 - 600 is negative and becomes 0.
    const float top = std::max(0.0f, each.content_height - kViewHeight);
    // Five seconds of frames. The bounds are checked after each one, so a brief overshoot that is
    // corrected later also fails.
    for (int frame = 0; frame < 300; ++frame) {
      Frames(1);
      ASSERT_GE(Scrolled(), -kRounding);
      ASSERT_LE(Scrolled(), top + kRounding);
    }
    EXPECT_EQ(scroll->velocity, Vec2(0, 0));
    EXPECT_GE(Scrolled(), each.lowest - kRounding);
    EXPECT_LE(Scrolled(), each.highest + kRounding);
    const float rest = Scrolled();
    Frames(30);
    EXPECT_EQ(Scrolled(), rest);
  }
}

TEST_F(ScrollViewTest, ReleasingADragLetsTheListCoast) {
  const Vec2 start = kMiddle - Vec2(0, 200);
  Press(start);
  // The pointer rises 60 units a frame and stays inside the view, going from y 760 to 1000.
  for (int step = 1; step <= 4; ++step) MoveTo(start + Vec2(0, 60.0f * step));
  Release(start + Vec2(0, 240));
  EXPECT_GT(scroll->velocity.y, 0);
  const float released = Scrolled();
  Frames(300);
  EXPECT_GT(Scrolled(), released);
  EXPECT_EQ(scroll->velocity, Vec2(0, 0));

  // A press stops a coasting list where it is.
  scroll->velocity = {0, 2000};
  Frames(2);
  // Read before the press, whose own frame must therefore not move the list any further.
  const float pressed_at = Scrolled();
  Press(kMiddle);
  Release(kMiddle);
  Frames(10);
  EXPECT_FLOAT_EQ(Scrolled(), pressed_at);
}

}  // namespace
}  // namespace engine
