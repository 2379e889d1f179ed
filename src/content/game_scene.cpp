#include "content/game_scene.h"

#include "content/card_game.h"
#include "content/draw_scene.h"
#include "content/drink_game1_scene.h"
#include "content/drink_game2_scene.h"
#include "content/heads_up_screens.h"
#include "content/home_overlays.h"
#include "content/home_rooms.h"
#include "content/home_screen.h"
#include "content/kitchen.h"
#include "content/levels.h"
#include "content/player_choose_scene.h"
#include "content/player_drink_scene.h"
#include "content/prop_pool.h"
#include "content/sneaky_kiss_scene.h"
#include "content/sprite_catalogue.h"
#include "content/toothpaste_scene.h"
#include "content/tray_game.h"
#include "content/ui_kit.h"
#include "content/win_lose_screens.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/popups/base_popup_controller.h"
#include "foundation/startup/game_manager.h"
#include "foundation/startup/mini_game_controller.h"
#include "foundation/startup/root_view.h"
#include "foundation/startup/ui_controller.h"
#include "minigames/mini_game1/mini_game1.h"
#include "minigames/mini_game2/mini_game2.h"
#include "screens/heads_up/mini_game1_popup.h"
#include "screens/heads_up/mini_game2_popup.h"
#include "screens/main_popup.h"
#include "state/ads_manager.h"
#include "state/analytics_manager.h"
#include "state/daily_reward_manager.h"
#include "state/skin_config.h"

#include <stdexcept>

namespace content {

namespace {

// The popups draw above the 3D view and below the loading overlay.
constexpr int kPopupBaseOrder = 0;

// The minigames live under their controller, which finds them there at start-up.
engine::GameObject& BuildLevelSide(engine::GameObject& root, const Kitchen& kitchen) {
  engine::GameObject& manager = root.CreateChild("GameManager");
  manager.AddComponent<Tovima::GameManagers::GameManager>();
  engine::GameObject& controller = manager.CreateChild("MiniGameController");
  controller.AddComponent<Tovima::GameManagers::MiniGameController>();
  BuildCardGame(kitchen, controller);
  BuildTrayGame(kitchen, controller);
  BuildDrinkGame1(kitchen, controller);
  BuildDrinkGame2(kitchen, controller);
  BuildDrawGame(kitchen, controller);
  BuildToothpasteGame(kitchen, controller);
  BuildSneakyKiss(kitchen, controller);
  // The two blender games no level plays; they stand ready for whoever names their kind.
  BuildPlayerDrinkGame(kitchen, controller);
  BuildPlayerChooseGame(kitchen, controller);
  return BuildLevels(manager);
}

engine::Camera& HomeCamera(engine::Scene& scene) {
  for (const auto& root : scene.Roots()) {
    if (engine::GameObject* pose = root->FindDescendant("HomeCamera")) {
      if (auto* camera = pose->GetComponent<engine::Camera>()) return *camera;
    }
  }
  throw std::logic_error("the game scene has no home camera");
}

// Analytics, remote settings and ads start from their own objects, and nobody waits for them.
void BuildServices(engine::GameObject& root) {
  root.CreateChild("AnalyticsManager").AddComponent<AnalyticsManager>();
  root.CreateChild("AdsActive").AddComponent<AdsActive>();
}

// Answers the home screen, for the scene to wire to the room and the level flow.
MainPopup& BuildInterfaceSide(engine::GameObject& root) {
  engine::GameObject& ui = root.CreateChild("UI");
  ui.AddComponent<UIController>();
  engine::GameObject& popups = RootCanvas(ui.CreateChild("Popups"), kPopupBaseOrder);
  popups.AddComponent<Tovima::UI::Popups::PopupController>();
  MainPopup& home = BuildHomeScreen(popups);
  BuildHomeOverlays(popups);
  BuildWinLoseScreens(popups);
  BuildHeadsUpScreens(popups);
  return home;
}

}  // namespace

std::vector<std::string> GameSceneFiles() {
  std::vector<std::string> files = {std::string(SkinConfig::kDataFile)};
  // Everything a level may show is read before the first one starts, so none waits for the disk.
  for (const auto& list :
       {HomeScreenFiles(), HomeOverlayFiles(), HomeRoomsFiles(), KitchenFiles(), PropPoolFiles(),
        CardGameFiles(), DrinkGame1Files(), DrinkGame2Files(), ToothpasteSceneFiles(),
        PlayerDrinkSceneFiles(), PlayerChooseSceneFiles(), LevelFiles(), SpriteCatalogue::Files(),
        SkinConfig::Load().Files()}) {
    files.insert(files.end(), list.begin(), list.end());
  }
  return files;
}

void BuildGameScene(engine::Scene& scene) {
  // The sets wake before the root view, whose start-up already reaches for their cameras and
  // props.
  const HomeRooms rooms = BuildHomeRooms(scene);
  const Kitchen kitchen = BuildKitchen(scene, HomeCamera(scene));
  BuildPropPool(*kitchen.set->Parent());
  engine::GameObject& root = scene.CreateRoot("RootView");
  root.AddComponent<RootView>().skinConfig = std::make_shared<SkinConfig>(SkinConfig::Load());
  engine::GameObject& levels = BuildLevelSide(root, kitchen);
  BuildServices(root);
  root.CreateChild("DailyRewardManager").AddComponent<DailyRewardManager>();
  MainPopup& home = BuildInterfaceSide(root);
  // The girl in the room is the home's main view; its Play button and its first-run start go
  // through the level flow.
  home.mainView = *rooms.girl;
  LinkHomeRooms(rooms, kitchen, root);
  home.levalManager = levels;
  // The tray game's choice buttons put its tutorial hand away.
  auto& trayLayer = *root.GetComponentInChildren<Tovima::UI::Popups::MiniGame2Popup>(true);
  for (engine::Button* choice : root.GetComponentInChildren<Tovima::Minigame::MiniGame2>(true)
                                    ->Owner()
                                    .GetComponentsInChildren<engine::Button>(true)) {
    choice->AddListener([&trayLayer] { trayLayer.DisableTutorial(); });
  }
  // The card game and its heads-up layer share one tutorial hand.
  root.GetComponentInChildren<Tovima::Minigame::MiniGame1>(true)->handTutorial =
      root.GetComponentInChildren<Tovima::UI::Popups::MiniGame1Popup>(true)->HandTutorial;
  LinkDrinkGame1Hand(root);
  LinkDrinkGame2Answers(root);
}

}  // namespace content
