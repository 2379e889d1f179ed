// The heads-up layer of the offered trays: the back button, and the tutorial hand that points at
// a choice button 3 s into level 2.
#pragma once

#include "minigames/level_config.h"
#include "minigames/mini_game2/mini_game2.h"
#include "screens/heads_up/heads_up_popup.h"

namespace Tovima::UI::Popups {

class MiniGame2Popup
    : public HeadsUpPopupOf<MiniGame2Popup, Minigame::MiniGame2, HandCue{2, 3.0f}> {};

}  // namespace Tovima::UI::Popups
