/*
 * Gathers the elements and the minigame controller, then drives a battle by setting gameState and
 * calling one hook on each element. NextLevel and RePlay both end in LoadBattle, which needs
 * MainPopup to be registered with the popup controller.
 */
#include "foundation/startup/game_manager.h"

#include "engine/scene/game_object.h"
#include "foundation/popups/base_popup_controller.h"
#include "foundation/startup/mini_game_controller.h"
#include "screens/campaign/root_data.h"
#include "screens/main_popup.h"

namespace Tovima::GameManagers {

void GameManager::Awake() { i_ = this; }

void GameManager::Initialize() {
  _elements.clear();
  for (AbstracManagerElement* element : Owner().GetComponentsInChildren<AbstracManagerElement>()) {
    _elements.emplace_back(element);
  }
  _miniGameController = Owner().GetComponentInChildren<MiniGameController>();
  _miniGameController->Initialize();
  ForEachElement(&AbstracManagerElement::Initialize);
}

void GameManager::ForEachElement(void (AbstracManagerElement::*hook)()) {
  // Copied first: a hook may initialise the manager again.
  const auto elements = _elements;
  for (const auto& element : elements) {
    // Looked up at its turn, since an earlier hook may have destroyed this element.
    if (AbstracManagerElement* live = element.TryGet()) (live->*hook)();
  }
}

void GameManager::LoadBattle() {
  // Set before the hooks, so an element reading State() sees LoadBattle; in StartBattle the hooks
  // run first and still see the earlier state.
  gameState = GameState::LoadBattle;
  ForEachElement(&AbstracManagerElement::LoadBattle);
  UI::Popups::PopupController::Instance().GetPopup<MainPopup>().Close();
}

void GameManager::StartBattle() {
  ForEachElement(&AbstracManagerElement::StartBattle);
  gameState = GameState::Battle;
}

void GameManager::EndBattle() {
  gameState = GameState::None;
  ForEachElement(&AbstracManagerElement::EndBattle);
}

void GameManager::NextLevel() {
  if (Quillary::Data::PlayerData* player = Quillary::Data::RootData::Player("the next level")) {
    // Counted up before LoadBattle, so its hooks find the new level, say 5 after 4. Without player
    // data the battle still loads.
    player->SetLevelToPlay(player->LevelToPlay() + 1);
  }
  CloseTopPopup();
  LoadBattle();
}

void GameManager::RePlay() {
  CloseTopPopup();
  LoadBattle();
}

void GameManager::CloseTopPopup() const {
  if (UI::Popups::BasePopup* top = UI::Popups::PopupController::Instance().Current()) top->Close();
}

}  // namespace Tovima::GameManagers
