// What the minigame controller and the level flow drive every minigame through.
#pragma once

#include "minigames/mini_game_type.h"

class LevelConfig;

namespace Tovima::Minigame {

class IMiniGame {
 public:
  virtual ~IMiniGame() = default;

  virtual MiniGameType GetMiniGameType() const = 0;
  // From the moment the minigame loads a level until it is deactivated.
  virtual bool Activated() const = 0;
  virtual void Activate() = 0;
  // Stops the game, clears its props and hands the screen back to the home view.
  virtual void Deactivate() = 0;
  // One-time set-up at start-up; the minigame hides its own object.
  virtual void Initialize() = 0;
  // Loads a level with its settings and starts it.
  virtual void BeforeActivate(LevelConfig& config) = 0;
  virtual void CheckEnd() = 0;
  virtual void ChoseFinish() = 0;
};

}  // namespace Tovima::Minigame
