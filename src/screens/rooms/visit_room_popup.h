// The visit screen: one card per room, which switches the current room; the bedroom opens at level
// 20, the kitchen at 50.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

namespace Tovima::UI::Popups {

class VisitRoomPopup : public engine::Behaviour<VisitRoomPopup, BasePopup> {};

}  // namespace Tovima::UI::Popups
