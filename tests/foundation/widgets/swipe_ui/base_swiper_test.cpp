/*
 * Puts a sideways swiper of three pages into a canvas scene, drags it with a simulated press, and
 * checks which page it takes for the current one. Pages and dot labels append their show and
 * dismiss hooks to one shared list, so the tests can compare the order of calls across both kinds.
 * Scroll positions are normalized: 0 is the first page and 1 the last.
 */
#include "foundation/widgets/swipe_ui/base_swiper.h"

#include "engine/ui/ui_scene.h"
#include "foundation/widgets/swipe_ui/base_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillary::UI::SwipeUI {
namespace {

// Outlives a single test, so the fixture empties it before building its scene.
std::vector<std::string> told;

template <class Base>
class Noted : public engine::Behaviour<Noted<Base>, Base> {
 public:
  std::string name;
  void OnBeginShow() override { told.push_back(name + " in"); }
  void OnBeginDismiss() override { told.push_back(name + " out"); }
};
using NotedPage = Noted<BasePage>;
using NotedLabel = Noted<BasePageLabel>;

// A sideways swiper 400 wide over three pages of its own width, each with a dot label.
class BaseSwiperTest : public engine::UiScene {
 protected:
  static constexpr int kPages = 3;
  static constexpr float kWidth = 400;
  static constexpr engine::Vec2 kCenter{540, 960};

  BaseSwiperTest() {
    told.clear();
    engine::GameObject& root = MakeCanvas("Canvas");
    engine::GameObject& view = MakeRect(root, "Swiper", kCenter, {kWidth, 300});
    swiper = &view.AddComponent<BaseSwiper>();
    swiper->horizontal = true;
    swiper->vertical = false;
    // The content is 1200 wide and centred at 600, so it starts at 0, and the pages centred at
    // 200, 600 and 1000 tile it without gaps.
    engine::GameObject& content =
        MakeRect(view, "Content", {kWidth * kPages / 2, 150}, {kWidth * kPages, 300});
    swiper->content = engine::RectTransform::Of(content);
    for (int k = 0; k < kPages; ++k) {
      const std::string name = std::to_string(k);
      auto& page = MakeBox(content, "Page" + name, {kWidth * (k + 0.5f), 150}, {kWidth, 300})
                       .AddComponent<NotedPage>();
      page.name = "page" + name;
      auto& dot = MakeRect(view, "Dot" + name, {160 + 40 * static_cast<float>(k), 20}, {20, 20});
      dot.AddComponent<NotedLabel>().name = "dot" + name;
    }
    Frames(1);
    // Pages and dots are all in place by now; the hooks told from here on are the swiper's.
    swiper->Initialize();
  }

  float Position() const { return swiper->NormalizedPosition().x; }

  BaseSwiper* swiper = nullptr;
};

// Three pages leave two gaps, so a step is 1 / 2 and the pages sit at 0, 0.5 and 1.
TEST_F(BaseSwiperTest, PagesAreSpacedEvenlyAndTheFirstIsCurrentWithoutBeingTold) {
  EXPECT_FLOAT_EQ(swiper->Step(), 0.5f);
  ASSERT_EQ(swiper->Pages().size(), 3u);
  EXPECT_EQ(swiper->Pages()[2]->Position(), engine::Vec2(1, 0));
  EXPECT_EQ(swiper->CurrentIndex(), 0);
  EXPECT_TRUE(told.empty());
}

// The content can travel 1200 - 400 = 800. The first move, 150, gives 0.19 and is still nearer
// page 0; the second, 260, gives 0.325, past the midpoint of 0.25. Page 2 is told "out" although
// it was never current, and a dot hears before its page.
TEST_F(BaseSwiperTest, TheNearestPageTurnsCurrentWhileDraggingAndTheListGlidesOntoItAfter) {
  Press(kCenter);
  MoveTo(kCenter - engine::Vec2(150, 0));
  MoveTo(kCenter - engine::Vec2(260, 0));  // past a quarter of the way: nearer page 1
  EXPECT_EQ(swiper->CurrentIndex(), 1);
  EXPECT_EQ(told, (std::vector<std::string>{"dot0 out", "page0 out", "dot1 in", "page1 in",
                                            "dot2 out", "page2 out"}));
  EXPECT_NEAR(Position(), 260 / 800.0f, 1e-3);
  Release(kCenter - engine::Vec2(260, 0));
  Frames(60);
  EXPECT_NEAR(Position(), 0.5f, 1e-3) << "settled on page 1, with no flick carrying it on";
  EXPECT_EQ(swiper->CurrentIndex(), 1);
  EXPECT_EQ(told.size(), 6u) << "staying on one page tells nobody again";
}

TEST_F(BaseSwiperTest, HalfwayBetweenTwoPagesGoesToTheEvenOne) {
  struct Case {
    float position;
    int page;
  };
  for (const Case& c : {Case{0.24f, 0}, Case{0.25f, 0}, Case{0.26f, 1}, Case{0.75f, 2},
                        Case{0.74f, 1}, Case{1.0f, 2}}) {
    SCOPED_TRACE(c.position);
    swiper->SetNormalizedPosition({c.position, 0});
    EXPECT_EQ(swiper->CalculateCurrentIndex(), c.page);
  }
}

}  // namespace
}  // namespace Quillary::UI::SwipeUI
