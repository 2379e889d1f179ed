// Finds the minigames below it once at start-up, initialises them, and whenever a level starts
// hands the level's settings to the first minigame of the level's kind, after stopping the one
// that ran before. `Current` is the minigame last started.
#pragma once

#include "engine/scene/component.h"
#include "foundation/core/event_types.h"
#include "minigames/i_mini_game.h"

#include <any>
#include <vector>

class LevelConfig;

namespace Tovima::GameManagers {

class MiniGameController : public engine::Behaviour<MiniGameController> {
 public:
  void Initialize();
  // Stops the running minigame and starts the first one of the level's kind.
  void PlayMiniGame(LevelConfig& config);
  void StopAllMiniGames();
  void OnInitialized() {}
  void OnDestroy() override;

  static Minigame::IMiniGame* Current() { return current_; }
  static void SetCurrent(Minigame::IMiniGame* game) { current_ = game; }
  const std::vector<Minigame::IMiniGame*>& MiniGames() const { return miniGames; }

 private:
  void OnPlay(Quillary::Observer::EventTypes, const std::any&);
  void OnStop(Quillary::Observer::EventTypes, const std::any&);
  void RegisterListeners();

  std::vector<Minigame::IMiniGame*> miniGames;
  bool listening_ = false;
  static inline Minigame::IMiniGame* current_ = nullptr;
};

}  // namespace Tovima::GameManagers
