#include "content/kitchen.h"

#include "content/cast.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/model_loader.h"
#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/core/camera_extra.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/camera_move.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/mini_game_base.h"

namespace content {

namespace {

constexpr const char* kKitchen = "models/sets/kitchen.glb";
const engine::Color kBehindTheSet = engine::Color::Hex(0xFFE6C2);

// The table games' camera: across the table from the couple, a little above their eyes, so the
// blender sits in the middle and the card bar has the lower third of the screen.
struct CameraPose {
  engine::Vec3 position;
  engine::Vec3 euler;
  float fieldOfView;
};
const CameraPose kTableCamera{{4.2f, 6.2f, 0.0f}, {15.5f, -90, 0}, 29};
// The yes-or-no drink's camera: nearer the girl and lower, so she, the dial beside her and the
// small table before her fill the screen, with room above the table to lift a drink to her.
const CameraPose kDrinkGame1Camera{{1.0f, 6.0f, -0.5f}, {20.6f, -90, 0}, 28};
// The drink trick's camera: close and wide, because its fixed close views of the drink and of
// the boy's face stand only 1.2 to 3 units from them.
const CameraPose kDrinkTrickCamera{{-4.0f, 4.6f, 0.0f}, {12, -90, 0}, 72};
// The prank games' camera (the toothpaste challenge and the drawing game): wide, since the
// toothpaste game's views span the couple and five prizes from 3.6 to 9 units away.
const CameraPose kPrankCamera{{-0.2f, 5.2f, 0.1f}, {12, -90, 0}, 72};

engine::Camera& MakeCamera(engine::GameObject& parent, const std::string& name,
                           const CameraPose& pose) {
  engine::GameObject& object = parent.CreateChild(name);
  object.GetTransform().SetPosition(pose.position);
  object.GetTransform().SetEulerAngles(pose.euler);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.field_of_view = pose.fieldOfView;
  camera.background = kBehindTheSet;
  // The lens is set for 9:16; a narrower screen keeps its sides and sees more above and below,
  // so the cast at the edges stays in frame.
  object.AddComponent<Quillary::Utils::CameraExtra>();
  auto& home = object.AddComponent<CameraMove>();
  home.orgPos = pose.position;
  home.orgRotation = pose.euler;
  return camera;
}

void BuildCameras(engine::GameObject& root, engine::Camera& homeCamera) {
  auto& cameras = root.CreateChild("CameraManager").AddComponent<CameraManager>();
  cameras.cameraMain = homeCamera;
  engine::GameObject& rigs = root.CreateChild("Cameras");
  cameras.cameraPlayerDrink = MakeCamera(rigs, "CameraPlayerDrink", kTableCamera);
  cameras.cameraDrinkGame1 = MakeCamera(rigs, "CameraDrinkGame1", kDrinkGame1Camera);
  cameras.cameraPlayerChoose = MakeCamera(rigs, "CameraPlayerChoose", kDrinkTrickCamera);
  cameras.cameraMiniGame4 = MakeCamera(rigs, "CameraMiniGame4", kPrankCamera);
}

engine::GameObject& LightGroup(engine::GameObject& root, const char* name, bool on) {
  engine::GameObject& group = root.CreateChild(name);
  group.SetActive(on);
  return group;
}

}  // namespace

engine::GameObject& Kitchen::Spot(const std::string& name) const {
  engine::GameObject* spot = set->FindDescendant(name);
  if (!spot) throw engine::AssetError(kKitchen, name, "the set has no such node");
  return *spot;
}

engine::Vec3 Kitchen::SpotPosition(const std::string& name) const {
  return Spot(name).GetTransform().Position();
}

void Kitchen::LendLights(Tovima::Minigame::KitchenLights& game) const {
  game.lightHome = *lightHome;
  game.lightYNAndLR = *lightYNAndLR;
  game.lightSneakyKiss = *lightSneakyKiss;
}

std::vector<std::string> KitchenFiles() {
  std::vector<std::string> files = {kKitchen};
  for (const std::string& file : CastFiles()) files.push_back(file);
  return files;
}

Kitchen BuildKitchen(engine::Scene& scene, engine::Camera& homeCamera) {
  engine::GameObject& root = scene.CreateRoot("Kitchen");
  Kitchen kitchen;
  kitchen.set =
      &engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(kKitchen), &root);
  BuildCameras(root, homeCamera);
  // The home's light is on at start; the games switch their own group on while they play.
  kitchen.lightHome = &LightGroup(root, "LightHome", true);
  kitchen.lightYNAndLR = &LightGroup(root, "LightYNAndLR", false);
  kitchen.lightSneakyKiss = &LightGroup(root, "LightSneakyKiss", false);
  engine::GameObject& cast = root.CreateChild("Cast");
  kitchen.girl = &BuildCharacter(cast, CastMember::Girl);
  kitchen.boy = &BuildCharacter(cast, CastMember::Boy);
  // The couple waits hidden until a game places them.
  kitchen.girl->Owner().SetActive(false);
  kitchen.boy->Owner().SetActive(false);
  return kitchen;
}

}  // namespace content
