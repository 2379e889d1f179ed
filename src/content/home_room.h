// The room behind the home screen: the living room set, the camera that shows it, and the girl
// who stands in it waving, which is the home screen's main view.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

std::vector<std::string> HomeRoomFiles();
// Answers the home's main view: the girl's object, for the home screen's `mainView`.
engine::GameObject& BuildHomeRoom(engine::Scene& scene);

}  // namespace content
