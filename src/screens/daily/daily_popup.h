// The daily reward screen: seven day cells along the streak, a claim button and a claim worth five
// times as much after a rewarded ad.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

namespace Tovima::UI::Popups {

class DailyPopup : public engine::Behaviour<DailyPopup, BasePopup> {};

}  // namespace Tovima::UI::Popups
