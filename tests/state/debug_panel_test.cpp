/*
 * Presses the debug panel's buttons beside a real LevelManager and reads the effect from the
 * stored preferences, the manager's level and the error count. The fixture wires the level flow
 * and the panel by hand, then wakes both objects together.
 */
#include "state/debug_panel.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/text_field.h"
#include "foundation/startup/mini_game_controller.h"
#include "minigames/level_config.h"
#include "state/config.h"
#include "state/game_base.h"
#include "state/level_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The panel beside a level flow whose levels past the authored ones are the default level.
class DebugPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store->MakeCurrent();
    // With a maximum of 0 no level counts as authored, so any level number can be started from the
    // fallback object below.
    Game_Base::Data::Config::SetLevelMax(0);
    engine::GameObject& levels = world.CreateObject("Levels");
    manager = &levels.AddComponent<LevelManager>();
    engine::GameObject& games = levels.CreateChild("MiniGameController");
    manager->miniGameController = games.AddComponent<Tovima::GameManagers::MiniGameController>();
    engine::GameObject& fallback = world.CreateObject("LevelDefault");
    fallback.AddComponent<LevelConfig>();
    manager->LevelDefault = fallback;

    engine::GameObject& object = world.CreateObject("Debug");
    panel = &object.AddComponent<DebugPanel>();
    panel->input = object.CreateChild("Input").AddComponent<engine::TextField>();
    // Woken only after the references between the components are set, so their wake-up code finds
    // them in place.
    world.Wake({&levels, &object});
  }
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  engine::World world;
  LevelManager* manager = nullptr;
  DebugPanel* panel = nullptr;
};

TEST_F(DebugPanelTest, MoneyAdds) {
  GameBase::SetTotalCoin(10);
  panel->AdđMoney();
  EXPECT_EQ(GameBase::TotalCoin(), 10 + DebugPanel::kMoney);
}

// A level number from 1 is stored and started; anything else is one error line and no change.
TEST_F(DebugPanelTest, GoLevelTakesOnlyALevelNumber) {
  struct Case {
    std::string text;
    int level;  // stored afterwards
    bool error;
  };
  constexpr int kBefore = 4;
  // The whole text has to be a number: "12b" is refused rather than read as 12. 99999999999 does
  // not fit an int and is refused too.
  for (const Case& c :
       {Case{"12", 12, false}, Case{"1", 1, false}, Case{"0", kBefore, true},
        Case{"-3", kBefore, true}, Case{"", kBefore, true}, Case{"twelve", kBefore, true},
        Case{"12b", kBefore, true}, Case{"99999999999", kBefore, true}}) {
    SCOPED_TRACE("\"" + c.text + "\"");
    GameBase::SetCurrentLevel(kBefore);
    // Zero is no valid level, so a refused text leaves it visible that nothing was prepared.
    manager->Level = 0;
    panel->input->SetValue(c.text);
    const int errors = engine::log::ErrorCount();
    panel->GoLevel();
    EXPECT_EQ(GameBase::CurrentLevel(), c.level);
    EXPECT_EQ(manager->Level, c.error ? 0 : c.level) << "prepared";
    EXPECT_EQ(engine::log::ErrorCount() - errors, c.error ? 1 : 0);
  }
}

}  // namespace
