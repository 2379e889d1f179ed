// What the two blender games in which the player lays the fruit stand on alike: the girl at her
// place, the blender (with the point its fruits drop to) and the cup's place, laid out so that
// the blender's stream falls into the cup once both have moved for the pour, and the little
// table that rises with the fruit on it.
#pragma once

#include "engine/math/types.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace Tovima::Minigame {
class PlayerBlenderGame;
}

namespace content {

struct Kitchen;

std::vector<std::string> PlayerBlenderFiles();

// Where a game stands: the girl's place on the floor and the blender's home on the counter, in
// world units, and the blender's turn about y in degrees (its spout points the way its +x
// does). The cup's place follows from them: where the stream falls.
struct BlenderStage {
  engine::Vec3 girl;
  engine::Vec3 blender;
  float blenderTurn = 0;
};

// The stage whose stream falls into a cup standing at `cup`.
BlenderStage StageForCup(const engine::Vec3& girl, const engine::Vec3& cup, float blenderTurn);

// The girl, the blender and the cup's place of `game`, under its object.
void BuildBlenderStage(Tovima::Minigame::PlayerBlenderGame& game, const Kitchen& kitchen,
                       const BlenderStage& stage);
// The little table that rises, its top's middle at `at` once raised; answers it.
engine::GameObject& BuildLift(Tovima::Minigame::PlayerBlenderGame& game, const engine::Vec3& at);

// A place on the little table's top, from its middle; it rises and sinks with the table, and a
// fruit put there shows `scale` times its size.
engine::GameObject& PlaceOnLift(engine::GameObject& lift, const char* name,
                                const engine::Vec3& fromMiddle, float scale);

// A named child at a world point.
engine::GameObject& SpotAt(engine::GameObject& parent, const char* name, const engine::Vec3& at);

}  // namespace content
