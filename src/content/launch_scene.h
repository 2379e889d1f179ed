// The first scene: the launcher, the persistent loading overlay and the managers that live
// across scenes.
#pragma once

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kLaunchScene = "Launch";

void BuildLaunchScene(engine::Scene& scene);

}  // namespace content
