// The home screen's look: the backdrop and the game's name, and later the hub's buttons.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

std::vector<std::string> HomeScreenFiles();
void BuildHomeScreen(engine::GameObject& popups);

}  // namespace content
