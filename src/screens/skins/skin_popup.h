// The skin screen: a live preview of the girl and a scrolling grid of her skins to try on and wear.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

namespace Tovima::UI::Popups {

class SkinPopup : public engine::Behaviour<SkinPopup, BasePopup> {};

}  // namespace Tovima::UI::Popups
