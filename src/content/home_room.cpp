#include "content/home_room.h"

#include "content/cast.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/model_loader.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/core/camera_extra.h"
#include "minigames/kit/charactor_anim.h"

#include <stdexcept>

namespace content {

namespace {

constexpr const char* kLivingRoom = "models/sets/living_room.glb";
// The set marks the home view's pose and the girl's place with nodes; the lens is chosen here.
constexpr const char* kCameraNode = "HomeCamera";
constexpr const char* kGirlNode = "AnchorHome";
constexpr float kHomeFieldOfView = 33;
const engine::Color kBehindTheRoom = engine::Color::Hex(0xFFE6C2);

// The girl greets the player whenever the home shows her: her animator starts over at idle each
// time she is shown, and this sends it on to the wave.
class HomeWave : public engine::Behaviour<HomeWave> {
 public:
  static constexpr const char* kWave = "ChangeAnimHome";

  engine::Handle<MainAnimationController> girl;

  void OnEnable() override {
    if (girl) girl->SetBool(kWave, true);
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(girl); }
};

engine::GameObject& Node(engine::GameObject& set, const char* name) {
  engine::GameObject* node = set.FindDescendant(name);
  if (!node) throw std::runtime_error(std::string(kLivingRoom) + " has no " + name);
  return *node;
}

void AddCamera(engine::GameObject& pose) {
  auto& camera = pose.AddComponent<engine::Camera>();
  camera.field_of_view = kHomeFieldOfView;
  camera.background = kBehindTheRoom;
  pose.SetTag("MainCamera");
  pose.AddComponent<Quillary::Utils::CameraExtra>();
}

// She stands on her mark and turns, about the upright only, to face the camera.
engine::GameObject& AddGirl(engine::GameObject& anchor, const engine::GameObject& camera) {
  engine::GameObject& view = anchor.CreateChild("HomeView");
  engine::Transform& place = view.GetTransform();
  const engine::Vec3 eye = camera.GetTransform().Position();
  place.LookAt({eye.x, place.Position().y, eye.z});
  MainAnimationController& girl = BuildCharacter(view, CastMember::Girl);
  view.AddComponent<HomeWave>().girl = girl;
  return view;
}

}  // namespace

std::vector<std::string> HomeRoomFiles() {
  std::vector<std::string> files = CastFiles();
  files.insert(files.begin(), kLivingRoom);
  return files;
}

engine::GameObject& BuildHomeRoom(engine::Scene& scene) {
  engine::GameObject& room = scene.CreateRoot("HomeRoom");
  engine::GameObject& set =
      engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(kLivingRoom), &room);
  engine::GameObject& camera = Node(set, kCameraNode);
  AddCamera(camera);
  return AddGirl(Node(set, kGirlNode), camera);
}

}  // namespace content
