// The heads-up layer of the girl's drink trick: the back button, the Yes and No buttons that
// answer for the boy (on a panel the game slides in when she asks), and the tutorial hand that
// rides in on that panel in level 4, pointing at the answer.
#pragma once

#include "minigames/drink_game2/drink_game2.h"
#include "minigames/level_config.h"
#include "screens/heads_up/heads_up_popup.h"

namespace Tovima::UI::Popups {

class DrinkGame2Popup
    : public HeadsUpPopupOf<DrinkGame2Popup, Minigame::DrinkGame2, HandCue{4, 3.0f}> {
 public:
  // An answer button: true drinks, false refuses.
  void PlayerChoose(bool isRight) {
    if (auto* game = Minigame::DrinkGame2::i.TryGet()) game->PlayerChoose(isRight);
    DisableTutorial();
  }
};

}  // namespace Tovima::UI::Popups
