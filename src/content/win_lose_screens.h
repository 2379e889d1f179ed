// The look of the two screens that end a level: the win screen (coins won, the chest and its
// progress, the bonus boxes with the swinging arrow, Next and Home) and the lose screen (try
// again, skip after an ad, home). Both are made under the popup stack's object.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

void BuildWinScreen(engine::GameObject& popups);
void BuildLoseScreen(engine::GameObject& popups);
// Both of the above.
void BuildWinLoseScreens(engine::GameObject& popups);

}  // namespace content
