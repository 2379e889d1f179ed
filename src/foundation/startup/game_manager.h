// The manager of the level side: at start-up it initialises the minigame controller and the
// manager elements below it. It also carries a battle cycle for campaign scenes (load, start,
// end, next level, replay) that walks its elements; the level-by-level game does not use it.
#pragma once

#include "engine/scene/component.h"
#include "foundation/startup/abstrac_manager_element.h"
#include "foundation/startup/i_game_core.h"
#include "minigames/mini_game_type.h"

#include <vector>

namespace Tovima::GameManagers {

class MiniGameController;

class GameManager : public engine::Behaviour<GameManager>, public IGameCore {
 public:
  enum class GameState { None = 0, Battle = 1, LoadBattle = 2, Pause = 3 };

  Minigame::MiniGameType miniGameType = Minigame::MiniGameType::LeftOrRight1;

  void Awake() override;
  void Initialize() override;

  // The battle cycle. Loading closes the home screen; the next level and a replay first close
  // the popup on top, and the next level also counts the campaign's level to play up by one.
  void LoadBattle();
  void StartBattle();
  void EndBattle();
  void NextLevel();
  void RePlay();

  static GameManager* I() { return i_.TryGet(); }
  MiniGameController* Controller() const { return _miniGameController.TryGet(); }
  GameState State() const { return gameState; }
  int Priority() const { return 0; }
  const char* Key() const { return "GameManager"; }

 private:
  void CloseTopPopup() const;
  // Calls a hook on every element that is still there, in order.
  void ForEachElement(void (AbstracManagerElement::*hook)());

  GameState gameState = GameState::None;
  std::vector<engine::Handle<AbstracManagerElement>> _elements;
  engine::Handle<MiniGameController> _miniGameController;
  static inline engine::Handle<GameManager> i_;
};

}  // namespace Tovima::GameManagers
