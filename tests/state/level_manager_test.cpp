/*
 * Runs a LevelManager in a bare world with seven recording minigames, to see which kind a level
 * number leads to and how its timer counts. SetUp builds the object tree, hands the manager its
 * references and registers one authored level. Each test stores a current level, calls
 * PrepareGame, and reads the outcome from the games' records through Played or from the manager's
 * own counters.
 */
#include "state/level_manager.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "foundation/startup/mini_game_controller.h"
#include "minigames/i_mini_game.h"
#include "minigames/level_config.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tovima::Minigame::MiniGameType;

// A minigame that only records what it is asked to do.
class RecordingGame : public engine::Behaviour<RecordingGame>, public Tovima::Minigame::IMiniGame {
 public:
  MiniGameType type = MiniGameType::LeftOrRight1;
  std::vector<MiniGameType> started;
  int deactivations = 0;
  bool activated = false;

  MiniGameType GetMiniGameType() const override { return type; }
  bool Activated() const override { return activated; }
  void Activate() override {}
  void Deactivate() override {
    ++deactivations;
    activated = false;
  }
  void Initialize() override {}
  // Sets `activated` here because Activate does nothing; Played finds the running game by this
  // flag.
  void BeforeActivate(LevelConfig& config) override {
    started.push_back(config.MiniGameType);
    activated = true;
  }
  void CheckEnd() override {}
  void ChoseFinish() override {}
};

class LevelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store->MakeCurrent();
    engine::GameObject& root = world.CreateObject("Levels");
    manager = &root.AddComponent<LevelManager>();
    engine::GameObject& games = root.CreateChild("MiniGameController");
    controller = &games.AddComponent<Tovima::GameManagers::MiniGameController>();
    for (int kind = 0; kind < 7; ++kind) {
      auto& game = games.CreateChild("Game").AddComponent<RecordingGame>();
      game.type = static_cast<MiniGameType>(kind);
      all.push_back(&game);
    }
    engine::GameObject& fallback = world.CreateObject("LevelDefault");
    fallback.AddComponent<LevelConfig>();
    manager->LevelDefault = fallback;  // a dormant template
    manager->miniGameController = *controller;
    world.Wake(root);
    controller->Initialize();
    engine::Resources::Register(LevelManager::LevelPath(100), [](engine::GameObject& level) {
      level.AddComponent<LevelConfig>().MiniGameType = MiniGameType::SneakyKiss;
    });
  }
  // The registry is static, so an entry left in it would reach later tests.
  void TearDown() override { engine::Resources::Clear(); }

  // Gives the last kind recorded by the first active game, or -1, which matches no kind, when none
  // is active.
  MiniGameType Played() const {
    for (auto* game : all) {
      if (game->activated) return game->started.back();
    }
    return static_cast<MiniGameType>(-1);
  }

  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  engine::World world;
  LevelManager* manager = nullptr;
  Tovima::GameManagers::MiniGameController* controller = nullptr;
  std::vector<RecordingGame*> all;
};

TEST_F(LevelManagerTest, AuthoredLevelsComeByPathAndLaterOnesCycleTheSevenKinds) {
  struct Case {
    int level;
    MiniGameType kind;
  };
  // The cycle takes (level - 1) mod 7: 101 gives 2, 102 gives 3 and 107 gives 1. By that rule 100
  // would give 1 as well, so SneakyKiss, kind 6, shows that the registered level was used.
  for (const Case& c : {Case{100, MiniGameType::SneakyKiss}, Case{101, MiniGameType::YesOrNo1},
                        Case{102, MiniGameType::YesOrNo2}, Case{107, MiniGameType::LeftOrRight2}}) {
    GameBase::SetCurrentLevel(c.level);
    manager->PrepareGame();
    EXPECT_EQ(Played(), c.kind) << "level " << c.level;
    // Gives the world a frame between levels; the child count below then finds one level object,
    // not four.
    world.Tick(0.016f);
  }
  EXPECT_EQ(manager->Owner().Children().size(), 2u) << "the controller and one level object";
}

TEST_F(LevelManagerTest, ATimerRestartedByARetryCountsOnlyTheLastStart) {
  GameBase::SetCurrentLevel(101);
  manager->PrepareGame();
  EXPECT_EQ(manager->Times(), 1);
  for (int i = 0; i < 150; ++i) world.Tick(0.02f);  // three seconds
  manager->TryAgain();
  manager->TryAgain();
  // The count starts at 1 and two full seconds make it 3; the extra tick gets past the second mark
  // despite float rounding. Timers left over from the earlier starts would push it higher.
  for (int i = 0; i < 101; ++i) world.Tick(0.02f);  // a little over two seconds
  manager->StopTimer();
  EXPECT_EQ(manager->TotalTimesPlay(), 3);
  for (int i = 0; i < 100; ++i) world.Tick(0.02f);
  EXPECT_EQ(manager->Times(), 3) << "stopped";
}

TEST_F(LevelManagerTest, SkippingStoresTheNextLevelAndStartsIt) {
  GameBase::SetCurrentLevel(104);
  manager->PrepareGame();
  manager->SkipLv();
  EXPECT_EQ(GameBase::CurrentLevel(), 105);
  EXPECT_EQ(Played(), MiniGameType::SneakyKiss);  // (105 - 1) mod 7
}

}  // namespace
