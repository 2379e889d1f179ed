/*
 * Keeps track of the current minigame camera and tweens it between its home pose and the scripted
 * ending poses. Preparing a rig makes its camera current and sends it home; the later moves all
 * act on that current camera, so one must be set before they are called. Home poses come from the
 * CameraMove on the camera's own object.
 */
#include "minigames/kit/camera_manager.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/camera_move.h"

#include <stdexcept>

namespace {

// The scripted poses of the drink endings: where the camera goes, looking along -x.
constexpr engine::Vec2 kLookFoodAt{-6.81f, 3.35f};
constexpr engine::Vec3 kLookFoodTurn{25.36f, -90, 0};
constexpr engine::Vec2 kEndDrinkAt{-6.056f, 5.48f};
constexpr engine::Vec3 kEndDrinkTurn{58.587f, -90, 0};
constexpr engine::Vec2 kEndGameAt{-6, 6};
constexpr engine::Vec3 kEndGameTurn{65, -90, 0};
constexpr float kMoveSeconds = 1;
constexpr float kEndGameSeconds = 2;

void SwitchOff(engine::Handle<engine::Camera>& camera) {
  if (camera) camera->SetEnabled(false);
}

// A camera without a CameraMove has no pose to return to, so this throws with the object's path.
const CameraMove& HomeOf(const engine::Camera& camera) {
  const auto* move = camera.Owner().GetComponent<CameraMove>();
  if (!move) throw std::logic_error(camera.Owner().Path() + " has no CameraMove");
  return *move;
}

}  // namespace

// The main camera is not touched here; it is switched off when a rig is prepared.
void CameraManager::Start() {
  for (auto* camera : {&cameraPlayerChoose, &cameraPlayerDrink, &cameraMiniGame1, &cameraDrinkGame1,
                       &cameraMiniGame3, &cameraMiniGame4}) {
    SwitchOff(*camera);
  }
  if (cameraRoomDecor) cameraRoomDecor->SetEnabled(true);
}

void CameraManager::OnCloned(const engine::CloneMap& map) {
  for (auto* camera : {&cameraMain, &cameraPlayerChoose, &cameraPlayerDrink, &cameraDrinkGame1,
                       &cameraMiniGame1, &cameraMiniGame3, &cameraMiniGame4, &cameraRoomDecor}) {
    map.Remap(*camera);
  }
}

// The current camera is set first because RepareCamera reads its home pose through current_. The
// rig's own camera is not enabled here.
void CameraManager::PrepareRig(engine::Handle<engine::Camera>& camera) {
  current_ = camera;
  SwitchOff(cameraMain);
  RepareCamera();
}

void CameraManager::ReparePlayerDrink() { PrepareRig(cameraPlayerDrink); }
void CameraManager::ReparePlayerChoose() { PrepareRig(cameraPlayerChoose); }

void CameraManager::RepareCamera() {
  const CameraMove& home = HomeOf(*current_);
  MoveCurrentTo(home.OrgPos(), home.OrgRotation(), 0);
}

// Both tweens get the same length, so position and rotation arrive together.
void CameraManager::MoveCurrentTo(const engine::Vec3& position, const engine::Vec3& euler,
                                  float seconds) {
  engine::GameObject& camera = current_->Owner();
  engine::tween::Move(camera, position, seconds);
  engine::tween::Rotate(camera, euler, seconds);
}

// A camera standing at z 2 goes to (-6.81, 3.35, 2) for LookFood.
void CameraManager::MoveCurrent(const engine::Vec2& xy, const engine::Vec3& euler, float seconds) {
  const float z = current_->GetTransform().Position().z;
  MoveCurrentTo({xy.x, xy.y, z}, euler, seconds);
}

void CameraManager::LookFood() { MoveCurrent(kLookFoodAt, kLookFoodTurn, kMoveSeconds); }

// Same target as RepareCamera, but reached over a visible second.
void CameraManager::GoBack() {
  const CameraMove& home = HomeOf(*current_);
  MoveCurrentTo(home.OrgPos(), home.OrgRotation(), kMoveSeconds);
}

void CameraManager::EndMinigameDrink() { MoveCurrent(kEndDrinkAt, kEndDrinkTurn, kMoveSeconds); }

void CameraManager::MoveEndGame() { MoveCurrent(kEndGameAt, kEndGameTurn, kEndGameSeconds); }
