// The kitchen where the table games are played: the set, the couple, the three light groups,
// and the cameras of every minigame, handed to the camera manager.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/game_object.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Scene;
}  // namespace engine
class MainAnimationController;
namespace Tovima::Minigame {
struct KitchenLights;
}

namespace content {

struct Kitchen {
  engine::GameObject* set = nullptr;
  MainAnimationController* girl = nullptr;
  MainAnimationController* boy = nullptr;
  engine::GameObject* lightHome = nullptr;
  engine::GameObject* lightYNAndLR = nullptr;
  engine::GameObject* lightSneakyKiss = nullptr;

  // A place the set marks with a named node; a set without it is a broken asset.
  engine::GameObject& Spot(const std::string& name) const;
  // Where that place stands in the world.
  engine::Vec3 SpotPosition(const std::string& name) const;
  // Hands the three light groups to a game, which shows its own while it plays.
  void LendLights(Tovima::Minigame::KitchenLights& game) const;
};

std::vector<std::string> KitchenFiles();

// The kitchen, with `homeCamera` as the camera the games hand the screen back to.
Kitchen BuildKitchen(engine::Scene& scene, engine::Camera& homeCamera);

}  // namespace content
