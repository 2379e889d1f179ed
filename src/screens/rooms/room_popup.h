// The room shop: the room camera glides to the decoration pose, a list sells each item's next
// level, and one finger pans over the room.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

namespace Tovima::UI::Popups {

class RoomPopup : public engine::Behaviour<RoomPopup, BasePopup> {};

}  // namespace Tovima::UI::Popups
