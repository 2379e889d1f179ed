// The room view behind the home screen: shows the room the stored current room names, keeps a
// room's bare starting look until its first decoration is bought, switches every level's 3D
// object on or off as the progress says, puts the girl on her mark, and glides the room camera
// between the home pose and the decorating pose as the room shop opens and closes.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "screens/rooms/room_records.h"

#include <vector>

class RoomManager : public engine::Behaviour<RoomManager> {
 public:
  // The camera's lens at the two poses, and how long its moves take.
  static constexpr float kDecorFieldOfView = 70;
  static constexpr float kHomeFieldOfView = 45;
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kBackToAnchorSeconds = 0.1f;

  // The scene's room view, set when it is created.
  static inline engine::Handle<RoomManager> instance;

  // Set by the scene.
  engine::Handle<engine::GameObject> livingRoomObj;
  engine::Handle<engine::GameObject> bedRoomObj;
  engine::Handle<engine::GameObject> kitChenObj;
  engine::Handle<engine::GameObject> backgroundLv0LivingRoom;
  engine::Handle<engine::GameObject> backgroundLv0BedRoom;
  engine::Handle<engine::GameObject> backgroundLv0KitChen;
  // The decorating pose (one for every room) and the home poses.
  engine::Handle<engine::GameObject> cameraRoomTransform;
  engine::Handle<engine::GameObject> cameraRoomBackHomeTransform;
  engine::Handle<engine::GameObject> cameraRoomBackHomeTransformKitchen;
  // Where the girl stands.
  engine::Handle<engine::GameObject> posWomenKitchen;
  engine::Handle<engine::GameObject> posWomenRoomOther;
  engine::Handle<engine::GameObject> women;
  // The room shop's rows while it is open; the shop fills and empties it.
  std::vector<engine::Handle<engine::GameObject>> listItemRoom;
  // The room camera, taken from the camera manager at creation.
  engine::Handle<engine::Camera> cameraRoom;
  // The scene's copies of the catalogue: only idItem, level and each level's object are read.
  ::LivingRoom livingRoom;
  ::BedRoom bedRoom;
  ::KitChen kitChen;

  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The current room's set, its decoration and the girl's place.
  void SetUpChangeRoom();
  // The camera at once at the current room's home pose.
  void SetUpPosCamera();
  // The bare looks by the stored flags, and each level's object by its progress.
  void SetUp();
  void ShowCurrentRoom();
  void SetUpPosWomen();
  void ShowCameraRoom();
  void HideCameraRoom();
  // The glide to the decorating pose (lens 70) and back to the home pose (lens 45).
  void MoveCameraToRoom();
  void MoveCameraBackRoom();
  // Only the position goes back to the decorating pose, after a purchase.
  void SetPosCameraDefaultRoomPopup();

 private:
  const engine::GameObject& HomePose() const;
  // Moves, turns and zooms together; a move that starts ends any earlier one.
  void Glide(const engine::GameObject& pose, float fieldOfView);
};
