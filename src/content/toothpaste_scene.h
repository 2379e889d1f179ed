// The toothpaste challenge as it stands in the kitchen: the five prize slots along the big table
// with the table points that cut it into stretches, the tube and its flying paste, the
// couple's places and the camera's views, the reaction effects, and the power bar, hint, hand
// and speech bubble of its interface. It also hands the prop pool its table prizes.
#pragma once

#include "engine/math/types.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

struct Kitchen;

namespace toothpaste {
// The table's stretch the paste flies along, in world z: from the tube's end to the far end.
constexpr float kTableStartZ = 2.15f;
constexpr float kTableLength = 4.5f;
constexpr int kSlots = 5;
}  // namespace toothpaste

std::vector<std::string> ToothpasteSceneFiles();
// The game under `parent` (the minigame controller's object), standing at the kitchen's table.
// The prop pool must be built: the game's prizes come from it.
void BuildToothpasteGame(const Kitchen& kitchen, engine::GameObject& parent);

}  // namespace content
