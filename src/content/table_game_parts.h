// What the two left-or-right games stand on alike: the blender with its jar floor, the light
// groups and the cup's place from the kitchen, and their layer of interface (the mood meter at
// the left edge, the turn dots at the top, the emoji burst of the ending).
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class EmojiGeneration;
namespace Tovima::Minigame {
class LeftOrRightGame;
}

namespace content {

struct Kitchen;
struct Placement;

std::vector<std::string> TableGameFiles();

// The game's own blender, the cup's place and the light groups.
void BuildTableParts(Tovima::Minigame::LeftOrRightGame& game, const Kitchen& kitchen);
// The game's interface layer under its object: the meter, the dots and the burst. Answers the
// layer, for the game's own controls.
engine::GameObject& BuildTableHud(Tovima::Minigame::LeftOrRightGame& game);

// The tutorial's pointing hand on the game's interface layer, tapping on its own, hidden until
// the game shows it.
engine::GameObject& BuildTutorialHand(engine::GameObject& hud, const std::string& name,
                                      const Placement& placement);

// The burst of emoji faces a drink ending throws, in the middle of the game's interface layer.
EmojiGeneration& BuildEmojiBurst(engine::GameObject& hud);

// A named node below a model's root; a model without it is a broken asset.
engine::GameObject& NodeOf(const engine::GameObject& root, const char* name);

}  // namespace content
