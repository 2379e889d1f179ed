// The shop screen: free coins after a rewarded ad, paid with a coin fly.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

namespace Tovima::UI::Popups {

class ShopPopup : public engine::Behaviour<ShopPopup, BasePopup> {};

}  // namespace Tovima::UI::Popups
