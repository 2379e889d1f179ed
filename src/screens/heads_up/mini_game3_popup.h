// The heads-up layer of the sneaky kiss: only the back button; the game's own layer carries the
// heart meter and the hint, and a press anywhere else belongs to the game.
#pragma once

#include "minigames/mini_game3/mini_game3.h"
#include "screens/heads_up/heads_up_popup.h"

namespace Tovima::UI::Popups {

class MiniGame3Popup : public HeadsUpPopupOf<MiniGame3Popup, Minigame::MiniGame3> {};

}  // namespace Tovima::UI::Popups
