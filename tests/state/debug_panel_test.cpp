#include "state/debug_panel.h"

#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/text_field.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

namespace {

class DebugPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store->MakeCurrent();
    engine::GameObject& object = world.CreateObject("Debug");
    panel = &object.AddComponent<DebugPanel>();
    panel->input = object.CreateChild("Input").AddComponent<engine::TextField>();
    world.Wake(object);
  }
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  engine::World world;
  DebugPanel* panel = nullptr;
};

TEST_F(DebugPanelTest, MoneyAddsAndTextThatIsNoNumberChangesNothing) {
  GameBase::SetTotalCoin(10);
  panel->AdđMoney();
  EXPECT_EQ(GameBase::TotalCoin(), 10 + DebugPanel::kMoney);

  GameBase::SetCurrentLevel(4);
  panel->input->SetValue("twelve");
  EXPECT_THROW(panel->GoLevel(), std::invalid_argument);
  panel->input->SetValue("");
  panel->GoLevel();
  EXPECT_EQ(GameBase::CurrentLevel(), 4);
}

}  // namespace
