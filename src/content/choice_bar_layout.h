// Where the tray game's two choice buttons stand on the 1080 x 1920 canvas: big round buttons
// low on either side, above the banner, under the trays they choose. The game's interface lays
// them out by it, and the tutorial hand of its heads-up layer points at one by it.
#pragma once

#include "engine/math/types.h"

namespace content::choice_bar {

constexpr float kButtonSize = 300;
// From the screen's bottom middle.
constexpr engine::Vec2 kLeftCentre{-270, 360};
constexpr engine::Vec2 kRightCentre{270, 360};
// Slid away below the screen while the game does not wait for a choice.
constexpr float kHiddenDrop = 600;

}  // namespace content::choice_bar
