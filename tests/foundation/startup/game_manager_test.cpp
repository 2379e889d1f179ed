// The game manager's battle cycle over its elements, beside the home screen on a popup stack.
#include "foundation/startup/game_manager.h"

#include "engine/core/log.h"
#include "foundation/startup/mini_game_controller.h"
#include "screens/campaign/root_data.h"
#include "screens/home_stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tovima::GameManagers {
namespace {

using State = GameManager::GameState;

// Shared by all elements, which have no link to the fixture. The fixture's constructor empties it,
// so lines from one test do not leak into the next.
std::vector<std::string> heard;

// Writes down each hook with the manager's state as it is called.
class Element : public engine::Behaviour<Element, AbstracManagerElement> {
 public:
  void Initialize() override { Note("Initialize"); }
  void LoadBattle() override { Note("LoadBattle"); }
  void StartBattle() override { Note("StartBattle"); }
  void EndBattle() override { Note("EndBattle"); }

 private:
  // A line reads like "A.LoadBattle@2": the owner's name, the hook, then the manager's state as a
  // number at the moment of the call. Reading the state inside the hook shows whether the manager
  // changes it before or after telling its elements.
  void Note(const char* hook) const {
    heard.push_back(Owner().Name() + "." + hook + "@" +
                    std::to_string(static_cast<int>(GameManager::I()->State())));
  }
};

class Overlay : public engine::Behaviour<Overlay, UI::Popups::BasePopup> {};

class GameManagerTest : public ::testing::Test {
 protected:
  // The elements hang below the manager before the stage starts and before Initialize, which
  // collects them. One added later would not be covered by these tests, and the order A, then B,
  // is the order the expected lines rely on.
  GameManagerTest() {
    heard.clear();
    manager_object = &stage.world.CreateObject("GameManager");
    manager = &manager_object->AddComponent<GameManager>();
    manager_object->CreateChild("MiniGameController").AddComponent<MiniGameController>();
    manager_object->CreateChild("A").AddComponent<Element>();
    engine::GameObject& off = manager_object->CreateChild("Off");
    off.AddComponent<Element>();
    // Switched off before the manager looks for its elements, so no line starting with "Off" is
    // expected anywhere.
    off.SetActive(false);
    manager_object->CreateChild("B").AddComponent<Element>();
    overlay = &stage.AddPopup<Overlay>("Overlay");
    stage.Start({manager_object});
    manager->Initialize();
  }
  // Hands over the lines and leaves the list empty, so each check sees what was written since the
  // previous call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  std::vector<UI::Popups::BasePopup*> Open() const { return stage.stack->Stack(); }

  screens_test::HomeStage stage;
  engine::GameObject* manager_object = nullptr;
  GameManager* manager = nullptr;
  Overlay* overlay = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(GameManagerTest, TheCycleWalksTheElementsInOrderAroundItsState) {
  EXPECT_EQ(Heard(), (Lines{"A.Initialize@0", "B.Initialize@0"})) << "the hidden one is not found";

  stage.ShowHome(false);
  manager->LoadBattle();
  EXPECT_EQ(Heard(), (Lines{"A.LoadBattle@2", "B.LoadBattle@2"}));
  // Half a second of frames lets the home screen finish closing before the stack is read.
  stage.Run(0.5f);
  EXPECT_TRUE(Open().empty()) << "loading a battle closes the home screen";

  manager->StartBattle();
  EXPECT_EQ(Heard(), (Lines{"A.StartBattle@2", "B.StartBattle@2"})) << "started, then in battle";
  EXPECT_EQ(manager->State(), State::Battle);
  manager->EndBattle();
  EXPECT_EQ(Heard(), (Lines{"A.EndBattle@0", "B.EndBattle@0"}));
}

TEST_F(GameManagerTest, NextLevelAndReplayCloseTheTopAndLoadAgain) {
  // Nothing passes this data to the manager directly. It is kept alive by the local pointer until
  // the test ends, and it is initialised before NextLevel, which then moves the level from 4 to 5.
  auto root = std::make_shared<Quillary::Data::RootData>();
  root->playerData = std::make_shared<Quillary::Data::PlayerData>();
  root->playerData->SetLevelToPlay(4);
  root->Initialize();

  stage.ShowHome(false);
  stage.stack->Show<Overlay>(false);
  manager->NextLevel();
  stage.Run(0.5f);
  EXPECT_EQ(root->playerData->LevelToPlay(), 5);
  EXPECT_TRUE(Open().empty()) << "the overlay on top, then the home screen";
  EXPECT_EQ(manager->State(), State::LoadBattle);

  // Throws away the lines from Initialize and NextLevel, so the next check sees the replay alone.
  Heard();
  manager->RePlay();  // nothing on top: only the load
  EXPECT_EQ(Heard(), (Lines{"A.LoadBattle@2", "B.LoadBattle@2"}));
  EXPECT_EQ(root->playerData->LevelToPlay(), 5);
}

// No campaign data is created here, so NextLevel has no level to raise. It reports one error and
// still reaches the loading state.
TEST(GameManagerWithoutCampaignTest, TheNextLevelSaysThereIsNoCampaignAndStillLoads) {
  screens_test::HomeStage stage;
  auto& manager = stage.world.CreateObject("GameManager").AddComponent<GameManager>();
  manager.Owner().CreateChild("MiniGameController").AddComponent<MiniGameController>();
  stage.Start({&manager.Owner()});
  manager.Initialize();
  // Counted after Initialize, so an error logged during setup cannot be mistaken for the one from
  // NextLevel.
  const int errors = engine::log::ErrorCount();
  manager.NextLevel();
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  EXPECT_EQ(manager.State(), GameManager::GameState::LoadBattle);
}

}  // namespace
}  // namespace Tovima::GameManagers
