#include "content/home_rooms.h"

#include "content/cast.h"
#include "content/kitchen.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/model_loader.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/core/camera_extra.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "screens/rooms/room_decor_config.h"
#include "screens/rooms/room_manager.h"
#include "screens/rooms/room_popup.h"

#include <stdexcept>

namespace content {

const std::array<const char*, 3> kHomeRoomSets = {"models/sets/home_living_room.glb",
                                                  "models/sets/home_bedroom.glb",
                                                  "models/sets/home_kitchen.glb"};

namespace {

// The prank games' living room: its camera node is the scene's main camera, the one the table
// games hand the screen back to, and the prank games find their marks beside it.
constexpr const char* kPrankLivingRoom = "models/sets/living_room.glb";
constexpr const char* kMainCameraNode = "HomeCamera";
constexpr float kMainFieldOfView = 33;

constexpr const char* kBareNode = "Bare";
constexpr const char* kGirlNode = "AnchorGirl";
constexpr const char* kHomeNode = "CameraHome";
constexpr const char* kDecorNode = "CameraDecor";
const engine::Color kBehindTheRoom = engine::Color::Hex(0xFFE6C2);

constexpr size_t kLiving = static_cast<size_t>(TypeRoom::LivingRoom);
constexpr size_t kBed = static_cast<size_t>(TypeRoom::BedRoom);
constexpr size_t kKitchen = static_cast<size_t>(TypeRoom::KitChen);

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

// While the room camera shows, the main camera's view lies wholly under it: drawing that room
// too would only double the frame's cost, so the main camera stays off. The games switch it on
// and off for themselves once the home has gone.
class CoversMainCamera : public engine::Behaviour<CoversMainCamera> {
 public:
  engine::Handle<engine::Camera> main;

  void OnEnable() override { SwitchOff(); }
  void LateUpdate() override { SwitchOff(); }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(main); }

 private:
  void SwitchOff() {
    if (main && main->Enabled()) main->SetEnabled(false);
  }
};

std::string LevelNode(int item, int level) {
  return "Item" + std::to_string(item) + "_L" + std::to_string(level);
}

engine::GameObject& Part(const engine::GameObject& set, const std::string& file,
                         const std::string& name) {
  engine::GameObject* node = set.FindDescendant(name);
  if (!node) throw std::runtime_error(file + " has no node " + name);
  return *node;
}

// The scene's copy of one room of the catalogue, each level naming its object in the set.
void PairLevels(const engine::GameObject& set, const std::string& file, const Room& catalogue,
                Room& scene) {
  for (const ItemRoom& sold : catalogue.listItemRooms) {
    ItemRoom& item = scene.listItemRooms.emplace_back();
    item.idItem = sold.idItem;
    for (const LevelItem& level : sold.listLevelItem) {
      LevelItem& shown = item.listLevelItem.emplace_back();
      shown.level = level.level;
      shown.item = Part(set, file, LevelNode(sold.idItem, level.level));
    }
  }
}

// A mark on the floor where the set's anchor is, turned about the upright to face the home
// camera.
engine::GameObject& Mark(engine::GameObject& root, std::string name,
                         const engine::GameObject& anchor, const engine::GameObject& eye) {
  engine::GameObject& mark = root.CreateChild(std::move(name));
  engine::Transform& place = mark.GetTransform();
  place.SetPosition(anchor.GetTransform().Position());
  const engine::Vec3 at = eye.GetTransform().Position();
  place.LookAt({at.x, place.Position().y, at.z});
  return mark;
}

engine::Camera& AddRoomCamera(engine::GameObject& root) {
  engine::GameObject& eye = root.CreateChild("RoomCamera");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.field_of_view = RoomManager::kHomeFieldOfView;
  camera.background = kBehindTheRoom;
  return camera;
}

engine::Camera& BuildPrankLivingRoom(engine::Scene& scene) {
  engine::GameObject& room = scene.CreateRoot("PrankLivingRoom");
  engine::GameObject& set = engine::InstantiateModel(engine::World::Current(),
                                                     *engine::LoadModel(kPrankLivingRoom), &room);
  engine::GameObject& pose = Part(set, kPrankLivingRoom, kMainCameraNode);
  auto& camera = pose.AddComponent<engine::Camera>();
  camera.field_of_view = kMainFieldOfView;
  camera.background = kBehindTheRoom;
  pose.SetTag("MainCamera");
  pose.AddComponent<Quillary::Utils::CameraExtra>();
  return camera;
}

engine::GameObject& BuildGirl(engine::GameObject& root) {
  engine::GameObject& view = root.CreateChild("HomeView");
  MainAnimationController& girl = BuildCharacter(view, CastMember::Girl);
  view.AddComponent<HomeWave>().girl = girl;
  return view;
}

}  // namespace

std::vector<std::string> HomeRoomsFiles() {
  std::vector<std::string> files = CastFiles();
  files.insert(files.begin(), kPrankLivingRoom);
  files.insert(files.begin(), kHomeRoomSets.begin(), kHomeRoomSets.end());
  return files;
}

HomeRooms AssembleHomeRooms(engine::GameObject& root,
                            const std::array<engine::GameObject*, 3>& sets,
                            const std::array<std::string, 3>& files,
                            const RoomDecorConfig& catalogue) {
  auto& manager = root.AddComponent<RoomManager>();
  manager.livingRoomObj = *sets[kLiving];
  manager.bedRoomObj = *sets[kBed];
  manager.kitChenObj = *sets[kKitchen];
  manager.backgroundLv0LivingRoom = Part(*sets[kLiving], files[kLiving], kBareNode);
  manager.backgroundLv0BedRoom = Part(*sets[kBed], files[kBed], kBareNode);
  manager.backgroundLv0KitChen = Part(*sets[kKitchen], files[kKitchen], kBareNode);
  PairLevels(*sets[kLiving], files[kLiving], catalogue.livingRoom, manager.livingRoom);
  PairLevels(*sets[kBed], files[kBed], catalogue.bedRoom, manager.bedRoom);
  PairLevels(*sets[kKitchen], files[kKitchen], catalogue.kitChen, manager.kitChen);
  // The bedroom shares the living room's home pose and mark; its own nodes must still be there,
  // for the set is authored to them.
  for (size_t room = 0; room < sets.size(); ++room) {
    for (const char* node : {kGirlNode, kHomeNode, kDecorNode})
      Part(*sets[room], files[room], node);
  }
  engine::GameObject& home = Part(*sets[kLiving], files[kLiving], kHomeNode);
  engine::GameObject& kitchenHome = Part(*sets[kKitchen], files[kKitchen], kHomeNode);
  manager.cameraRoomTransform = Part(*sets[kLiving], files[kLiving], kDecorNode);
  manager.cameraRoomBackHomeTransform = home;
  manager.cameraRoomBackHomeTransformKitchen = kitchenHome;
  const engine::GameObject& anchor = Part(*sets[kLiving], files[kLiving], kGirlNode);
  manager.posWomenRoomOther = Mark(root, "GirlMark", anchor, home);
  manager.posWomenKitchen =
      Mark(root, "GirlMarkKitchen", Part(*sets[kKitchen], files[kKitchen], kGirlNode), kitchenHome);

  HomeRooms rooms;
  rooms.manager = &manager;
  rooms.roomCamera = &AddRoomCamera(root);
  // Level with the floor under the girl, facing up: the decorating view's rays all meet it.
  engine::GameObject& floor = root.CreateChild("PanningFloor");
  floor.GetTransform().SetPosition(anchor.GetTransform().Position());
  rooms.floor = &floor;
  return rooms;
}

HomeRooms BuildHomeRooms(engine::Scene& scene) {
  engine::Camera& main = BuildPrankLivingRoom(scene);
  engine::World& world = engine::World::Current();
  engine::GameObject& root = scene.CreateRoot("HomeRooms");
  std::array<engine::GameObject*, 3> sets{};
  std::array<std::string, 3> files;
  for (size_t room = 0; room < sets.size(); ++room) {
    files[room] = kHomeRoomSets[room];
    sets[room] = &engine::InstantiateModel(world, *engine::LoadModel(files[room]), &root);
  }
  HomeRooms rooms = AssembleHomeRooms(root, sets, files, RoomDecorConfig::Instance());
  rooms.roomCamera->Owner().AddComponent<CoversMainCamera>().main = main;
  rooms.girl = &BuildGirl(root);
  rooms.manager->women = *rooms.girl;
  return rooms;
}

void LinkHomeRooms(const HomeRooms& rooms, const Kitchen& kitchen, engine::GameObject& interface) {
  auto* cameras = kitchen.set->Parent()->GetComponentInChildren<CameraManager>(true);
  if (!cameras) throw std::logic_error("the kitchen has no camera manager");
  cameras->cameraRoomDecor = *rooms.roomCamera;
  if (auto* shop = interface.GetComponentInChildren<Tovima::UI::Popups::RoomPopup>(true)) {
    shop->planeAnchor = *rooms.floor;
  }
}

}  // namespace content
