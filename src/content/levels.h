// The levels as data: data/levels.json lists each authored level's kind of game and its props
// (or a random deal); each becomes an object the level flow asks for by path. Past the last
// authored level the flow plays the default level, a random deal of the kind in turn.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

std::vector<std::string> LevelFiles();

// The level flow under `parent`, with the registered levels and the default one; call after
// the prop pool is built, since levels name its props. Answers the flow's object.
engine::GameObject& BuildLevels(engine::GameObject& parent);

}  // namespace content
