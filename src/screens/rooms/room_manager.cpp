/*
 * Brings the scene's rooms in line with the stored progress and moves the camera that views them.
 * Awake publishes the instance and fetches the camera, then Start shows the current room and puts
 * the camera at its home pose. SetUp copies the catalogue's status flags onto the scene objects
 * and can be repeated, as ItemRoomShop does after a purchase. Camera moves are tweens with fixed
 * ids, and starting one first ends those it would compete with.
 */
#include "screens/rooms/room_manager.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/camera_manager.h"
#include "screens/rooms/room_decor_config.h"
#include "state/game_base.h"

#include <algorithm>

namespace {

// Each of the camera's three tweens has its id, so that a new move ends the one it replaces.
constexpr const char* kMoveId = "RoomCameraMove";
constexpr const char* kTurnId = "RoomCameraTurn";
constexpr const char* kLensId = "RoomCameraLens";

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlaceAt(engine::GameObject& object, const engine::GameObject& pose) {
  object.GetTransform().SetPosition(pose.GetTransform().Position());
  object.GetTransform().SetRotation(pose.GetTransform().Rotation());
}

// Pairs a scene-side room with the catalogue's by position, touching only the places where the
// ids and level numbers agree.
void ShowLevels(const Room& scene, const Room& catalogue) {
  for (size_t i = 0; i < scene.listItemRooms.size() && i < catalogue.listItemRooms.size(); ++i) {
    const ItemRoom& shown = scene.listItemRooms[i];
    const ItemRoom& sold = catalogue.listItemRooms[i];
    if (shown.idItem != sold.idItem) continue;
    for (size_t j = 0; j < shown.listLevelItem.size() && j < sold.listLevelItem.size(); ++j) {
      const LevelItem& object = shown.listLevelItem[j];
      if (object.level != sold.listLevelItem[j].level) continue;
      // status decides here, not bought: once level 2 has replaced level 1 both are bought, but
      // only level 2 is shown.
      SetShown(object.item, sold.listLevelItem[j].status);
    }
  }
}

// Item 0, the walls and floor, has a level on show.
bool WallsOnShow(const Room& room) {
  // A room without items counts as having walls, which leaves its bare background to the stored
  // flag alone. An item 0 without levels gives false instead, and the background stays on.
  if (room.listItemRooms.empty()) return true;
  const auto& levels = room.listItemRooms.front().listLevelItem;
  return std::any_of(levels.begin(), levels.end(),
                     [](const LevelItem& level) { return level.status; });
}

void RemapRoom(Room& room, const engine::CloneMap& map) {
  for (ItemRoom& item : room.listItemRooms) {
    for (LevelItem& level : item.listLevelItem) map.Remap(level.item);
  }
}

}  // namespace

void RoomManager::Awake() {
  instance = this;
  // Taken in Awake because Start already places the camera. With no camera, the methods that move
  // or toggle it do nothing.
  cameraRoom = CameraManager::Instance().cameraRoomDecor;
}

void RoomManager::Start() {
  SetUpChangeRoom();
  SetUpPosCamera();
}

// A copy must refer to its own objects, so a handle field added to the class has to be mapped here
// too; those nested in the level lists go through RemapRoom.
void RoomManager::OnCloned(const engine::CloneMap& map) {
  for (auto* object :
       {&livingRoomObj, &bedRoomObj, &kitChenObj, &backgroundLv0LivingRoom, &backgroundLv0BedRoom,
        &backgroundLv0KitChen, &cameraRoomTransform, &cameraRoomBackHomeTransform,
        &cameraRoomBackHomeTransformKitchen, &posWomenKitchen, &posWomenRoomOther, &women}) {
    map.Remap(*object);
  }
  for (auto& row : listItemRoom) map.Remap(row);
  map.Remap(cameraRoom);
  RemapRoom(livingRoom, map);
  RemapRoom(bedRoom, map);
  RemapRoom(kitChen, map);
}

void RoomManager::SetUpChangeRoom() {
  ShowCurrentRoom();
  SetUp();
  SetUpPosWomen();
}

void RoomManager::SetUpPosCamera() {
  if (cameraRoom) PlaceAt(cameraRoom->Owner(), HomePose());
}

void RoomManager::SetUp() {
  const RoomDecorConfig& config = RoomDecorConfig::Instance();
  // A room whose walls show no level (its stored progress was lost) keeps its bare look, flag
  // or not, so it never stands as furniture in a void.
  SetShown(backgroundLv0LivingRoom,
           GameBase::Lv0LivingRoom() == 0 || !WallsOnShow(config.livingRoom));
  // The bare background goes away only when the flag is nonzero and item 0 has a level on show; a
  // flag of 1 with no such level keeps it.
  SetShown(backgroundLv0BedRoom, GameBase::Lv0BedRoom() == 0 || !WallsOnShow(config.bedRoom));
  SetShown(backgroundLv0KitChen, GameBase::Lv0KitChen() == 0 || !WallsOnShow(config.kitChen));
  // All three rooms are updated, not just the visible one, so each object matches its flag
  // whichever room is shown next.
  ShowLevels(livingRoom, config.livingRoom);
  ShowLevels(bedRoom, config.bedRoom);
  ShowLevels(kitChen, config.kitChen);
}

void RoomManager::ShowCurrentRoom() {
  const TypeRoom room = RoomDecorConfig::CurrentTypeRoom();
  SetShown(livingRoomObj, room == TypeRoom::LivingRoom);
  SetShown(bedRoomObj, room == TypeRoom::BedRoom);
  SetShown(kitChenObj, room == TypeRoom::KitChen);
}

void RoomManager::SetUpPosWomen() {
  const bool kitchen = RoomDecorConfig::CurrentTypeRoom() == TypeRoom::KitChen;
  // The kitchen has its own mark and the other two rooms share one; if the chosen mark is unset,
  // the figure stays where it is.
  const engine::Handle<engine::GameObject>& mark = kitchen ? posWomenKitchen : posWomenRoomOther;
  if (women && mark) PlaceAt(*women, *mark);
}

void RoomManager::ShowCameraRoom() {
  if (cameraRoom) cameraRoom->Owner().SetActive(true);
}

void RoomManager::HideCameraRoom() {
  if (cameraRoom) cameraRoom->Owner().SetActive(false);
}

// The pose is dereferenced before Glide checks for a camera, so cameraRoomTransform must be set
// even when there is none.
void RoomManager::MoveCameraToRoom() { Glide(*cameraRoomTransform, kDecorFieldOfView); }

void RoomManager::MoveCameraBackRoom() { Glide(HomePose(), kHomeFieldOfView); }

void RoomManager::SetPosCameraDefaultRoomPopup() {
  if (!cameraRoom) return;
  // Only the position tween is replaced, so that two tweens do not write the position at once. A
  // turn or lens change still under way runs on to its own end.
  GetWorld().Tweens().KillId(kMoveId);
  engine::tween::Move(cameraRoom->Owner(), cameraRoomTransform->GetTransform().Position(),
                      kBackToAnchorSeconds)
      .SetId(kMoveId);
}

// Returns a reference, so the home pose for the current room must be set before anything asks for
// it.
const engine::GameObject& RoomManager::HomePose() const {
  const bool kitchen = RoomDecorConfig::CurrentTypeRoom() == TypeRoom::KitChen;
  return kitchen ? *cameraRoomBackHomeTransformKitchen : *cameraRoomBackHomeTransform;
}

void RoomManager::Glide(const engine::GameObject& pose, float fieldOfView) {
  if (!cameraRoom) return;
  engine::TweenManager& tweens = GetWorld().Tweens();
  // All three tweens end before new ones start; otherwise a call to go back in the middle of a
  // glide would leave old and new tweens writing the same values.
  for (const char* id : {kMoveId, kTurnId, kLensId}) tweens.KillId(id);
  engine::Camera& camera = *cameraRoom;
  engine::GameObject& eye = camera.Owner();
  // The camera keeps its own roll and takes the pose's pitch and heading.
  const engine::Vec3 anchor = pose.GetTransform().EulerAngles();
  // A pose at angles 30, 45, 10 seen by a camera with roll 0 gives a turn to 30, 45, 0.
  const engine::Vec3 turn{anchor.x, anchor.y, eye.GetTransform().EulerAngles().z};
  engine::tween::Move(eye, pose.GetTransform().Position(), kMoveSeconds).SetId(kMoveId);
  engine::tween::Rotate(eye, turn, kMoveSeconds).SetId(kTurnId);
  // The field of view is animated through a getter and a setter that hold the camera by reference,
  // so this tween must not outlast the camera.
  engine::tween::To<float>([&camera] { return camera.field_of_view; },
                           [&camera](float lens) { camera.field_of_view = lens; }, fieldOfView,
                           kMoveSeconds)
      .SetTarget(camera)
      .SetId(kLensId);
}
