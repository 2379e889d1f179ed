// The rooms behind the home screen: the three sets of the home (living room, bedroom, kitchen),
// the room camera that shows them, the girl on her mark, and the room view that switches their
// parts as they are furnished. Also the prank games' own living room, whose camera is the
// scene's main camera.
//
// Each home set stands at one place in the world and names its parts: `Bare` (the room before
// its first decoration), `Item{i}_L{j}` (level j of item i), and the empties `AnchorGirl`,
// `CameraHome` and `CameraDecor`. The living room's and the bedroom's home pose and mark are the
// same; the kitchen has its own; the decorating pose is the living room's.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine
class RoomDecorConfig;
class RoomManager;

namespace content {

struct Kitchen;

// The model file of each home room, in the order of TypeRoom.
extern const std::array<const char*, 3> kHomeRoomSets;

struct HomeRooms {
  RoomManager* manager = nullptr;
  engine::Camera* roomCamera = nullptr;
  // The home's main view: the girl, whom the room view puts on her mark.
  engine::GameObject* girl = nullptr;
  // The floor under the decorating view, where the room shop measures a finger's movement.
  engine::GameObject* floor = nullptr;
};

std::vector<std::string> HomeRoomsFiles();

// Loads the three sets and the prank games' living room into the scene and builds the room view
// over them. A missing file or a set without one of the parts named above fails the build with
// a message that names the file and the part.
HomeRooms BuildHomeRooms(engine::Scene& scene);

// The room view over three sets already in the tree (in TypeRoom order; `files` name them in
// errors), under `root`, pairing each set's level objects with the catalogue's items.
HomeRooms AssembleHomeRooms(engine::GameObject& root,
                            const std::array<engine::GameObject*, 3>& sets,
                            const std::array<std::string, 3>& files,
                            const RoomDecorConfig& catalogue);

// Hands the room camera to the kitchen's camera manager and the floor to the room shop below
// the interface root, once both sides are built.
void LinkHomeRooms(const HomeRooms& rooms, const Kitchen& kitchen, engine::GameObject& interface);

}  // namespace content
