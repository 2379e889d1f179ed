/*
 * Runs an upgrade label through simulated frames and checks its two endings. Shown with false, it
 * rises, reports, hides and is later destroyed; shown with true, it halts where it is, reports at
 * once and stays visible. The fixture leaves the object inactive, so the tests that call Show call
 * Initialize first, which activates it.
 */
#include "screens/upgrade_ui.h"

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_scene.h"

#include <gtest/gtest.h>

namespace {

class UpgradeUITest : public engine::UiScene {
 protected:
  UpgradeUITest() {
    engine::GameObject& root = MakeCanvas("Canvas");
    object = &MakeRect(root, "Upgrade", {540, 960}, {400, 100});
    object->AddComponent<engine::Text>();
    label = &object->AddComponent<UpgradeUI>();
    object->SetActive(false);
  }
  engine::Vec3 Where() const { return object->GetTransform().Position(); }

  engine::GameObject* object = nullptr;
  UpgradeUI* label = nullptr;
  int told = 0;
};

TEST_F(UpgradeUITest, ItRisesFromWhereItWasSetUpThenVanishesAndIsGone) {
  label->Initialize("+1 SPEED");
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(object->GetComponent<engine::Text>()->text, "+1 SPEED");
  const engine::Vec3 start = label->Pos();

  label->Show(false, [this] { ++told; });
  Frames(30);
  EXPECT_GT(Where().y, start.y);
  EXPECT_EQ(told, 0);
  Frames(40);
  EXPECT_NEAR(glm::distance(Where(), start + engine::Vec3(0, 1, 0)), 0, 1e-4);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(object->ActiveSelf());

  // Taken while the hidden object still exists, since the raw pointer would dangle once it is
  // destroyed.
  const engine::Handle<engine::GameObject> handle(*object);
  Frames(70);
  EXPECT_TRUE(handle.IsEmpty()) << "destroyed a second after it hid";
}

TEST_F(UpgradeUITest, ShownAsActiveItStopsWhereItIsAndTellsAtOnce) {
  label->Initialize("+1");
  label->Show(false);
  Frames(20);
  const engine::Vec3 midway = Where();
  label->Show(true, [this] { ++told; });
  EXPECT_EQ(told, 1);
  // Longer than the seventy frames that covered the whole rise above, so a tween left running
  // would have moved the label by now.
  Frames(90);
  EXPECT_EQ(Where(), midway);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(world.Tweens().Count(), 0);
}

TEST_F(UpgradeUITest, ALabelObjectWithoutALabelIsALoggedError) {
  engine::GameObject& bare = world.Spawn("Bare", nullptr, nullptr);
  auto& upgrade = bare.AddComponent<UpgradeUI>();
  // The count is shared by the whole process, so the test compares against its value beforehand,
  // not zero.
  const int errors = engine::log::ErrorCount();
  upgrade.Initialize("+1");
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  EXPECT_TRUE(bare.ActiveSelf());
}

}  // namespace
