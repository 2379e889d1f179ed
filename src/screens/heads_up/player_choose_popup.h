// The heads-up layer of the needle-and-blender game: an empty layer, for the player acts on the
// fruits themselves.
#pragma once

#include "screens/heads_up/quiet_heads_up_popup.h"

namespace Tovima::UI::Popups {

class PlayerChoosePopup : public engine::Behaviour<PlayerChoosePopup, QuietHeadsUpPopup> {};

}  // namespace Tovima::UI::Popups
