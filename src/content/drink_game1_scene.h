// The blindfolded yes-or-no drink as it stands in the kitchen: the girl behind the big table,
// the small table that rises out of the floor in front of it with the two drinks' spots, the
// dial on the big table beside her, the offer spot where her hand finds a cup, and its layer of
// interface (the offer band, the yes-or-no caption and the emoji burst).
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

struct Kitchen;

std::vector<std::string> DrinkGame1Files();
// The game under `parent` (the minigame controller's object), standing in the kitchen.
void BuildDrinkGame1(const Kitchen& kitchen, engine::GameObject& parent);
// Hands the game the tutorial hand of its heads-up layer, once both are built under `root`.
void LinkDrinkGame1Hand(engine::GameObject& root);

}  // namespace content
