// The settings screen: three switches (music, sound effects, vibration) that act at once.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

namespace Tovima::UI::Popups {

class SettingPopup : public engine::Behaviour<SettingPopup, BasePopup> {};

}  // namespace Tovima::UI::Popups
