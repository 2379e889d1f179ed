// The heads-up layers of the minigames, made under the popup stack's object: a round back
// button in the top left corner and, for the games with a tutorial, the hand that taps a card of
// the card bar at the bottom of the screen.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

void BuildHeadsUpScreens(engine::GameObject& popups);

}  // namespace content
