// The heads-up layer of the blindfolded yes-or-no drink: the back button, and the tutorial hand
// that shows dragging a drink up to the girl 2.5 s into level 3. Its game shows the home screen
// itself when it stops, so the back button then finds the home already on top.
#pragma once

#include "minigames/drink_game1/drink_game1.h"
#include "screens/heads_up/heads_up_popup.h"

namespace Tovima::UI::Popups {

class DrinkGame1Popup
    : public HeadsUpPopupOf<DrinkGame1Popup, Minigame::DrinkGame1, HandCue{3, 2.5f}> {};

}  // namespace Tovima::UI::Popups
