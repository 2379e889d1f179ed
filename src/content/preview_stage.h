// The girl on a stage of her own for a screen that shows her dressed: far below the sets, on a
// layer only its camera sees, so no other camera ever finds her and a canvas view shows the
// camera's picture. The skins screen and the win screen each have one.
#pragma once

#include "engine/math/types.h"

#include <string>

class MainAnimationController;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace content {

struct PreviewLook {
  engine::Vec3 stage;    // where the stage stands in the world
  int layer = 0;         // the layer of the stage and all on it
  engine::Vec3 eye;      // the camera, from the stage
  engine::Vec3 look_at;  // what it looks at, from the stage
  float field_of_view = 34;
  // Drawn into a picture of its own rather than over the frame.
  bool offscreen = false;
};

struct Preview {
  engine::GameObject& stage;  // made inactive; the screen shows it while open
  MainAnimationController& girl;
  engine::Camera& camera;
};

// The highest of the popups' ancestors that is no canvas object: the scene's own ground, where
// what a screen shows in the world stands.
engine::GameObject* SceneGround(engine::GameObject& popups);

// Sets the layer of an object and of everything under it.
void OnLayer(engine::GameObject& object, int layer);

Preview BuildPreviewStage(engine::GameObject& popups, std::string name, const PreviewLook& look);

}  // namespace content
