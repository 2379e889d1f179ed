// The home screen's look: the coin counter, the entry buttons to the other screens with their
// badges, the settings gear, the level's pill over the Play button and, in debug builds, the
// developer's panel. The room and the girl behind it come from the home room.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class MainPopup;

namespace content {

std::vector<std::string> HomeScreenFiles();
// Made under the popup stack's object. The scene wires the home's main view and the object that
// carries the level manager.
MainPopup& BuildHomeScreen(engine::GameObject& popups);

}  // namespace content
