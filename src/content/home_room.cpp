#include "content/home_room.h"

#include "engine/animation/model_instance.h"
#include "engine/assets/model_loader.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/core/camera_extra.h"

#include <stdexcept>

namespace content {

namespace {

constexpr const char* kLivingRoom = "models/sets/living_room.glb";
// The set marks the home view's pose with a node; the lens is chosen here.
constexpr const char* kCameraNode = "HomeCamera";
constexpr float kHomeFieldOfView = 33;
const engine::Color kBehindTheRoom = engine::Color::Hex(0xFFE6C2);

}  // namespace

std::vector<std::string> HomeRoomFiles() { return {kLivingRoom}; }

void BuildHomeRoom(engine::Scene& scene) {
  engine::GameObject& room = scene.CreateRoot("HomeRoom");
  engine::GameObject& set =
      engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(kLivingRoom), &room);
  engine::GameObject* pose = set.FindDescendant(kCameraNode);
  if (!pose) throw std::runtime_error(std::string(kLivingRoom) + " has no " + kCameraNode);
  auto& camera = pose->AddComponent<engine::Camera>();
  camera.field_of_view = kHomeFieldOfView;
  camera.background = kBehindTheRoom;
  pose->SetTag("MainCamera");
  pose->AddComponent<Quillary::Utils::CameraExtra>();
}

}  // namespace content
