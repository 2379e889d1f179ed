// The blindfolded fruit pick as it stands in the kitchen: the game object with its blender, the
// couple's places and the boy's holding points, and its layer of interface (the mood meter, the
// turn dots and the sliding bar of fruit cards).
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

struct Kitchen;

std::vector<std::string> CardGameFiles();
// The game under `parent` (the minigame controller's object), standing in the kitchen.
void BuildCardGame(const Kitchen& kitchen, engine::GameObject& parent);

}  // namespace content
