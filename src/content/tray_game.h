// The offered trays as they stand in the kitchen: the game object with its own blender, the two
// covered trays on the counter with the fruits' places under their covers, the couple in
// swapped roles, and its layer of interface (meter, dots, burst and the two choice buttons).
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

struct Kitchen;

std::vector<std::string> TrayGameFiles();
// The game under `parent` (the minigame controller's object), standing in the kitchen.
void BuildTrayGame(const Kitchen& kitchen, engine::GameObject& parent);

}  // namespace content
