// The drag-a-drink yes-or-no game. For now only its input gate, which the props' moves set; the
// game itself comes with its own work.
#pragma once

#include "minigames/mini_game_type.h"

namespace Tovima::Minigame {

class DrinkGame1 {
 public:
  // Drags count only while it is Wait; an accepted drink sets CheckTurn.
  static inline MiniGameState State = MiniGameState::None;
};

}  // namespace Tovima::Minigame
