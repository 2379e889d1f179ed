// The game in which the player sends fruit to a side of the table. For now only its input gate,
// which the props' moves set; the game itself comes with its own work.
#pragma once

#include "minigames/mini_game_type.h"

namespace Tovima::Minigame {

class PlayerChooseMiniGame {
 public:
  // Choices count only while it is Wait; a fruit that reached its side sets CheckTurn.
  static inline MiniGameState State = MiniGameState::None;
};

}  // namespace Tovima::Minigame
