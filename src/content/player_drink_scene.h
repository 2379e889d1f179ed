// The blender game in which the player picks for her, as it stands in the kitchen: the girl
// alone behind the counter, the blender that slides in from the left, the cup's place, the
// little table that rises before the counter with the pair's two places on it; and its heads-up
// layer with the two choice buttons.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

struct Kitchen;

std::vector<std::string> PlayerDrinkSceneFiles();
// The game under `parent` (the minigame controller's object), standing in the kitchen.
void BuildPlayerDrinkGame(const Kitchen& kitchen, engine::GameObject& parent);
// Its heads-up layer under the popup stack's object `popups`.
void BuildPlayerDrinkPopup(engine::GameObject& popups);

}  // namespace content
