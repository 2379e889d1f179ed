// The room behind the home screen: the living room set and the camera that shows it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace content {

std::vector<std::string> HomeRoomFiles();
void BuildHomeRoom(engine::Scene& scene);

}  // namespace content
