#include "content/game_scene.h"

#include "content/home_room.h"
#include "content/home_screen.h"
#include "content/ui_kit.h"
#include "content/win_lose_screens.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "foundation/popups/base_popup_controller.h"
#include "foundation/startup/game_manager.h"
#include "foundation/startup/mini_game_controller.h"
#include "foundation/startup/root_view.h"
#include "foundation/startup/ui_controller.h"
#include "state/ads_manager.h"
#include "state/analytics_manager.h"
#include "state/skin_config.h"

namespace content {

namespace {

// The popups draw above the 3D view and below the loading overlay.
constexpr int kPopupBaseOrder = 0;

void BuildLevelSide(engine::GameObject& root) {
  engine::GameObject& manager = root.CreateChild("GameManager");
  manager.AddComponent<Tovima::GameManagers::GameManager>();
  manager.CreateChild("MiniGameController")
      .AddComponent<Tovima::GameManagers::MiniGameController>();
}

// Analytics, remote settings and ads start from their own objects, and nobody waits for them.
void BuildServices(engine::GameObject& root) {
  root.CreateChild("AnalyticsManager").AddComponent<AnalyticsManager>();
  root.CreateChild("AdsActive").AddComponent<AdsActive>();
}

void BuildInterfaceSide(engine::GameObject& root) {
  engine::GameObject& ui = root.CreateChild("UI");
  ui.AddComponent<UIController>();
  engine::GameObject& popups = RootCanvas(ui.CreateChild("Popups"), kPopupBaseOrder);
  popups.AddComponent<Tovima::UI::Popups::PopupController>();
  BuildHomeScreen(popups);
  BuildWinLoseScreens(popups);
}

}  // namespace

std::vector<std::string> GameSceneFiles() {
  std::vector<std::string> files = {std::string(SkinConfig::kDataFile)};
  for (const std::string& file : HomeScreenFiles()) files.push_back(file);
  for (const std::string& file : HomeRoomFiles()) files.push_back(file);
  return files;
}

void BuildGameScene(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateRoot("RootView");
  root.AddComponent<RootView>().skinConfig = std::make_shared<SkinConfig>(SkinConfig::Load());
  BuildLevelSide(root);
  BuildServices(root);
  BuildInterfaceSide(root);
  BuildHomeRoom(scene);
}

}  // namespace content
