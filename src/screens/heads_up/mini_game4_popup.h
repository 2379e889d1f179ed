// The heads-up layer of the toothpaste challenge: the back button only; the game shows its own
// tap hint and tutorial hand when the aim begins.
#pragma once

#include "minigames/level_config.h"
#include "minigames/mini_game4/mini_game4.h"
#include "screens/heads_up/heads_up_popup.h"

namespace Tovima::UI::Popups {

class MiniGame4Popup : public HeadsUpPopupOf<MiniGame4Popup, Minigame::MiniGame4> {};

}  // namespace Tovima::UI::Popups
