// The needle-and-blender game as it stands in the kitchen: the girl alone behind the counter,
// the dial beside her, her two places on the counter before her with the drop band over them,
// the little table that rises out of the counter with the two fruits on it, the blender that
// slides in from the left and the cup's place; and its (empty) heads-up layer.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

struct Kitchen;

std::vector<std::string> PlayerChooseSceneFiles();
// The game under `parent` (the minigame controller's object), standing in the kitchen.
void BuildPlayerChooseGame(const Kitchen& kitchen, engine::GameObject& parent);
// Its heads-up layer under the popup stack's object `popups`.
void BuildPlayerChoosePopup(engine::GameObject& popups);

}  // namespace content
