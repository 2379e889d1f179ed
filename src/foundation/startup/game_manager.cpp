#include "foundation/startup/game_manager.h"

#include "engine/scene/game_object.h"
#include "foundation/startup/mini_game_controller.h"

namespace Tovima::GameManagers {

void GameManager::Awake() { i_ = this; }

void GameManager::Initialize() {
  _miniGameController = Owner().GetComponentInChildren<MiniGameController>();
  _miniGameController->Initialize();
}

}  // namespace Tovima::GameManagers
