// What a level entry of data/levels.json must hold so that its game can be played to its end:
// a kind of game that exists, enough props for every turn when they are not dealt at random,
// only hard fruit in a blender game, and props that the catalogue knows. The game refuses a
// level file that breaks them as it starts, and the content check runs them on what ships.
#pragma once

namespace engine {
class DataNode;
}

namespace content {

// Throws an AssetError naming the file and the field of the first rule broken. `catalogue` is
// data/props.json.
void CheckLevel(const engine::DataNode& entry, const engine::DataNode& catalogue);

}  // namespace content
