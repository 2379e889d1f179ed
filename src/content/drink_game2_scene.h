// The girl's drink trick as it stands in the kitchen: her little table with the screen board in
// place of the big table, where the two stand and where the drink is put, her sweat, the speech
// bubble, the question, the tapping hand and the emoji burst; and the Yes and No buttons of its
// heads-up layer.
#pragma once

#include "engine/math/types.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace Tovima::UI::Popups {
class DrinkGame2Popup;
}

namespace content {

struct Kitchen;

namespace drink_answer {
// The two answer buttons on the 1080 x 1920 canvas, from the screen's bottom middle.
constexpr engine::Vec2 kYesCentre{-250, 330};
constexpr engine::Vec2 kNoCentre{250, 330};
}  // namespace drink_answer

std::vector<std::string> DrinkGame2Files();
// The game under `parent` (the minigame controller's object), standing in the kitchen.
void BuildDrinkGame2(const Kitchen& kitchen, engine::GameObject& parent);
// The Yes and No buttons on the popup, on a panel that slides in from below; answers the panel.
engine::GameObject& BuildDrinkGame2Answers(Tovima::UI::Popups::DrinkGame2Popup& popup);
// Hands the game the popup's sliding panel, once both are built under `root`.
void LinkDrinkGame2Answers(engine::GameObject& root);

}  // namespace content
