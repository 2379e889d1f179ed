/*
 * Folds and unfolds entries of a vertical list and checks where the others end up. A fold scales
 * the entry to zero and shifts the entries that follow it by its height plus the gap, while the
 * folded entry keeps its own position. The table test covers end positions after animation, and
 * the later tests cover immediate folds and a fold that cuts into a running unfold. Positions and
 * scales are read straight from the transforms.
 */
#include "foundation/widgets/layouts/vertical_layout_item.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_scene.h"
#include "foundation/widgets/layouts/vertical_layout_group_custom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillary::UI::Layouts {
namespace {

// A list of three entries 100 high, 10 apart, from the top down, and a button that folds the
// first entry away or back.
class VerticalListTest : public engine::UiScene {
 protected:
  static constexpr int kEntries = 3;
  static constexpr float kTop = 300;
  static constexpr float kPitch = 110;
  static constexpr engine::Vec2 kFoldButton{540, 200};

  // Appends to the entries member and adds a new canvas to the same world on each call, so a
  // caller that builds twice must clear the list first.
  void Build(bool upDown = true) {
    engine::GameObject& root = MakeCanvas("Canvas");
    engine::GameObject& list = world.CreateObject("List", &root);
    engine::RectTransform::Of(list).Place({0, 0}, {540, 960}, {400, 400});
    group = &list.AddComponent<VerticalLayoutGroupCustom>();
    group->spacing = 10;
    group->upDown = upDown;
    for (int k = 0; k < kEntries; ++k) {
      engine::GameObject& entry = list.CreateChild("Entry" + std::to_string(k));
      // The entries are placed by hand at y 300, 190 and 80. The pitch of 110 is the height of 100
      // plus the spacing of 10 given to the group.
      engine::RectTransform::Of(entry).Place({0, 0}, {200, kTop - kPitch * k}, {400, 100});
      entries.push_back(&entry.AddComponent<VerticalLayoutItem>());
      entries.back()->tweenId = std::to_string(k);
    }
    // The list is woken after all its entries exist and have their places, so the group starts
    // from the complete layout.
    world.Wake(list);
    VerticalLayoutItem* first = entries.front();
    MakeBox(root, "Fold", kFoldButton, {200, 100})
        .AddComponent<engine::Button>()
        .AddListener([first] { first->Toggle(!first->Showing(), true, true); });
  }

  std::vector<float> Ys() const {
    std::vector<float> ys;
    for (const auto* entry : entries) {
      ys.push_back(engine::RectTransform::Of(entry->Owner()).anchored_position.y);
    }
    return ys;
  }
  float Scale(int k) const {
    return entries[static_cast<size_t>(k)]->GetTransform().LocalScale().y;
  }
  void Settle() { Frames(60); }

  VerticalLayoutGroupCustom* group = nullptr;
  std::vector<VerticalLayoutItem*> entries;
};

TEST_F(VerticalListTest, FoldingAnEntryMovesOnlyTheLaterOnesByItsHeightAndTheGap) {
  struct Case {
    const char* label;
    bool upDown;
    std::function<void(std::vector<VerticalLayoutItem*>&)> steps;
    std::vector<float> ys;
    std::vector<float> scales;
  };
  // Hiding the first entry moves the second from 190 to 300 and the third from 80 to 190, a shift
  // of 110 each. Hiding the first two shifts the third twice, from 80 to 300. Hiding the same
  // entry twice must shift the others once. With upDown off, hiding the third moves the first from
  // 300 to 190 and the second from 190 to 80.
  const std::vector<Case> cases = {
      {"hide the first", true, [](auto& e) { e[0]->Hide(); }, {300, 300, 190}, {0, 1, 1}},
      {"hide the first twice",
       true,
       [](auto& e) { e[0]->Hide(), e[0]->Hide(); },
       {300, 300, 190},
       {0, 1, 1}},
      {"hide the last", true, [](auto& e) { e[2]->Hide(); }, {300, 190, 80}, {1, 1, 0}},
      {"hide two", true, [](auto& e) { e[0]->Hide(), e[1]->Hide(); }, {300, 300, 300}, {0, 0, 1}},
      {"hide and show again",
       true,
       [](auto& e) { e[1]->Hide(), e[1]->Show(); },
       {300, 190, 80},
       {1, 1, 1}},
      // Upwards, the entry last in the tree comes first, and a fold moves the others down.
      {"upwards, hide the lowest", false, [](auto& e) { e[2]->Hide(); }, {190, 80, 80}, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Without this, the steps would act on the entries of the previous case, since Build adds to
    // the end.
    entries.clear();
    Build(c.upDown);
    c.steps(entries);
    Settle();
    EXPECT_EQ(Ys(), c.ys);
    for (int k = 0; k < kEntries; ++k) EXPECT_FLOAT_EQ(Scale(k), c.scales[k]) << k;
  }
}

TEST_F(VerticalListTest, UnanimatedFoldsApplyAtOnceAndTellTheirEndAtOnce) {
  Build();
  int done = 0;
  entries[0]->Hide(false, false, [&done] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(Scale(0), 0);
  EXPECT_EQ(Ys(), (std::vector<float>{300, 300, 190}));
  entries[0]->Hide(false, false, [&done] { ++done; });
  EXPECT_EQ(done, 1) << "already hidden: nothing happens, nothing is told";
}

TEST_F(VerticalListTest, AFoldThatInterruptsAnUnfoldStartsFromWhereTheEntryIs) {
  Build();
  entries[0]->Hide(false, false);
  Tap(kFoldButton);  // unfolds, animated
  Frames(10);
  const float midway = Scale(0);
  // The scale must be strictly between 0 and 1 here, or the second tap would not interrupt
  // anything and the test would prove nothing.
  ASSERT_GT(midway, 0);
  ASSERT_LT(midway, 1);
  Tap(kFoldButton);  // folds again before the unfold is done
  float largest = 0;
  // The scale is sampled on every frame because a fold that first jumped back to full size would
  // still end at zero. The largest value seen reveals such a jump.
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    largest = std::max(largest, Scale(0));
  }
  EXPECT_LE(largest, midway);
  EXPECT_FLOAT_EQ(Scale(0), 0);
  EXPECT_EQ(Ys(), (std::vector<float>{300, 300, 190})) << "moves add to where entries head";
}

}  // namespace
}  // namespace Quillary::UI::Layouts
