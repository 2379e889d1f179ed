// The game scene: the root view with the level side (game manager, minigame controller) and
// the interface side (UI controller, popup stack and its popups).
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kGameScene = "GameScene";

// The files the scene reads, so the loader can read and decode them in the background.
std::vector<std::string> GameSceneFiles();
void BuildGameScene(engine::Scene& scene);

}  // namespace content
