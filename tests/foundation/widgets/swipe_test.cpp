#include "foundation/widgets/swipe.h"

#include "engine/ui/ui_scene.h"
#include "foundation/widgets/slide_ui_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace Tovima::UI {
namespace {

// A panel of three pages, 600 wide a step, and a swipe reader that slides it.
class SwipeTest : public engine::UiScene {
 protected:
  static constexpr int kStep = 600;
  static constexpr engine::Vec2 kFrom{540, 960};

  SwipeTest() {
    engine::GameObject& root = MakeCanvas("Canvas");
    engine::GameObject& box = MakeRect(root, "Box", {540, 960}, {1800, 600});
    box.GetComponent<engine::RectTransform>()->anchored_position = {300, 45};  // authored
    panel = &root.AddComponent<SlideUIManager>();
    panel->Box = engine::RectTransform::Of(box);
    panel->LenghToSlide = kStep;
    panel->i = 3;
    reader = &root.AddComponent<Swipe>();
    reader->slideUIManager = *panel;
    Frames(1);
  }

  // A press and a release `by` canvas units away; answers the log of the release frame.
  std::string SwipeBy(const engine::Vec2& by) {
    Press(kFrom);
    ::testing::internal::CaptureStderr();
    Release(kFrom + by);
    std::string log = ::testing::internal::GetCapturedStderr();
    Frames(40);  // the slide runs its course
    return log;
  }
  engine::Vec2 BoxAt() const { return panel->Box->anchored_position; }

  SlideUIManager* panel = nullptr;
  Swipe* reader = nullptr;
};

TEST_F(SwipeTest, SidewaysSwipesSlideThePanelAPageAtATimeWithinItsPages) {
  EXPECT_EQ(panel->HighestPage(), 3);
  std::string log = SwipeBy({200, 20});  // to the right, from the highest page: nowhere to go
  EXPECT_NE(log.find("right swipe"), std::string::npos) << log;
  EXPECT_NE(log.find(" Slide (0.00, 0.00)"), std::string::npos) << log;
  EXPECT_EQ(BoxAt(), engine::Vec2(300, 45)) << "not moved";

  SwipeBy({-200, 0});
  EXPECT_EQ(panel->i, 2);
  EXPECT_EQ(BoxAt(), engine::Vec2(-kStep, 0)) << "measured from the origin, not where it was";
  log = SwipeBy({-2, 0});  // however short
  EXPECT_NE(log.find("left swipe"), std::string::npos) << log;
  EXPECT_EQ(BoxAt(), engine::Vec2(-2 * kStep, 0));
  SwipeBy({-200, 0});
  EXPECT_EQ(panel->i, 1) << "page 1 is the last";
  EXPECT_EQ(BoxAt(), engine::Vec2(-2 * kStep, 0));
  SwipeBy({200, 0});
  EXPECT_EQ(panel->i, 2);
  EXPECT_EQ(BoxAt(), engine::Vec2(-kStep, 0));
}

TEST_F(SwipeTest, UpDownAndDiagonalSwipesSlideNothing) {
  struct Case {
    engine::Vec2 by;
    const char* line;  // none for a diagonal
  };
  for (const Case& c : {Case{{0, 300}, "up swipe"}, Case{{40, -300}, "down swipe"},
                        Case{{200, 200}, nullptr}, Case{{0, 0}, nullptr}}) {
    SCOPED_TRACE(testing::Message() << c.by.x << ", " << c.by.y);
    const std::string log = SwipeBy(c.by);
    for (const char* line : {"up swipe", "down swipe", "left swipe", "right swipe"}) {
      const bool wanted = c.line && std::string(c.line) == line;
      EXPECT_EQ(log.find(line) != std::string::npos, wanted) << line;
    }
    EXPECT_EQ(log.find("Slide"), std::string::npos);
    EXPECT_EQ(panel->i, 3);
  }
}

}  // namespace
}  // namespace Tovima::UI
