// The heads-up layer of the blindfolded fruit pick: the back button, and the tutorial hand that
// points at a card 2.5 s into level 1.
#pragma once

#include "minigames/mini_game1/mini_game1.h"
#include "screens/heads_up/heads_up_popup.h"

namespace Tovima::UI::Popups {

class MiniGame1Popup
    : public HeadsUpPopupOf<MiniGame1Popup, Minigame::MiniGame1, HandCue{1, 2.5f}> {};

}  // namespace Tovima::UI::Popups
