// The manager of the level side: at start-up it initialises the minigame controller.
#pragma once

#include "engine/scene/component.h"
#include "foundation/startup/i_game_core.h"
#include "minigames/mini_game_type.h"

namespace Tovima::GameManagers {

class MiniGameController;

class GameManager : public engine::Behaviour<GameManager>, public IGameCore {
 public:
  enum class GameState { None = 0, Battle = 1, LoadBattle = 2, Pause = 3 };

  Minigame::MiniGameType miniGameType = Minigame::MiniGameType::LeftOrRight1;

  void Awake() override;
  void Initialize() override;

  static GameManager* I() { return i_.TryGet(); }
  MiniGameController* Controller() const { return _miniGameController.TryGet(); }
  GameState State() const { return gameState; }
  int Priority() const { return 0; }
  const char* Key() const { return "GameManager"; }

 private:
  GameState gameState = GameState::None;
  engine::Handle<MiniGameController> _miniGameController;
  static inline engine::Handle<GameManager> i_;
};

}  // namespace Tovima::GameManagers
