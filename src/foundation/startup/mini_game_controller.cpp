/*
 * Keeps a list of the minigames below its object and sees that the last one started is stopped
 * before the next begins. PlayMiniGame chooses by the level's kind, and the stop event ends every
 * active game. The current game is a static plain pointer shared by all controllers, so it has to
 * be cleared when the objects go.
 */
#include "foundation/startup/mini_game_controller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/core/event_dispatcher.h"
#include "minigames/level_config.h"

namespace Tovima::GameManagers {

using Quillary::Observer::EventDispatcher;
using Quillary::Observer::EventTypes;

namespace {
// The running minigame belongs to the world's objects: forget it with them.
const bool kForgetCurrentWithWorld = [] {
  // A plain pointer does not notice that its object is destroyed, so it is reset here.
  engine::World::OnTearDown([] { MiniGameController::SetCurrent(nullptr); });
  return true;
}();
}  // namespace

void MiniGameController::Initialize() {
  miniGames.clear();
  for (engine::Component* component : Owner().GetComponentsInChildren<engine::Component>()) {
    // IMiniGame is an interface beside the component class, so each component is asked at run time
    // whether it implements it.
    if (auto* game = dynamic_cast<Minigame::IMiniGame*>(component)) miniGames.push_back(game);
  }
  for (Minigame::IMiniGame* game : miniGames) game->Initialize();
  RegisterListeners();
}

void MiniGameController::RegisterListeners() {
  // Initialize may run again and rebuild the list, but the listeners are added only once.
  if (listening_) return;
  listening_ = true;
  EventDispatcher::AddListener(EventTypes::PlayMiniGame,
                               EventDispatcher::Listener(this, &MiniGameController::OnPlay));
  EventDispatcher::AddListener(EventTypes::StopMiniGame,
                               EventDispatcher::Listener(this, &MiniGameController::OnStop));
}

void MiniGameController::OnDestroy() {
  if (!listening_) return;
  EventDispatcher::RemoveListener(EventTypes::PlayMiniGame,
                                  EventDispatcher::Listener(this, &MiniGameController::OnPlay));
  EventDispatcher::RemoveListener(EventTypes::StopMiniGame,
                                  EventDispatcher::Listener(this, &MiniGameController::OnStop));
}

void MiniGameController::OnPlay(Quillary::Observer::EventTypes, const std::any&) {}

void MiniGameController::OnStop(Quillary::Observer::EventTypes, const std::any&) {
  StopAllMiniGames();
}

void MiniGameController::PlayMiniGame(LevelConfig& config) {
  if (current_ && current_->Activated()) current_->Deactivate();
  current_ = nullptr;
  for (Minigame::IMiniGame* game : miniGames) {
    // The first match wins: with two games of one kind, the later one is not started from here.
    if (game->GetMiniGameType() == config.MiniGameType) {
      current_ = game;
      break;
    }
  }
  // With no game of the level's kind, current_ stays null and nothing starts.
  if (current_ && !current_->Activated()) current_->BeforeActivate(config);
}

void MiniGameController::StopAllMiniGames() {
  for (Minigame::IMiniGame* game : miniGames) {
    // Goes through the whole list and not just current_, so a game activated some other way is
    // stopped too.
    if (game->Activated()) game->Deactivate();
  }
  current_ = nullptr;
}

}  // namespace Tovima::GameManagers
