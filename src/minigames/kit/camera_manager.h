// Holds the main, room and minigame cameras; remembers which minigame camera is current (touch
// rays and the scripted moves use it); and performs the camera moves of the drink endings.
#pragma once

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "foundation/core/singleton.h"

#include <functional>

class CameraManager : public Quillary::Singletons::Singleton<CameraManager> {
 public:
  engine::Handle<engine::Camera> cameraMain;
  engine::Handle<engine::Camera> cameraPlayerChoose;
  engine::Handle<engine::Camera> cameraPlayerDrink;
  engine::Handle<engine::Camera> cameraDrinkGame1;
  engine::Handle<engine::Camera> cameraMiniGame1;
  engine::Handle<engine::Camera> cameraMiniGame3;
  engine::Handle<engine::Camera> cameraMiniGame4;
  engine::Handle<engine::Camera> cameraRoomDecor;
  std::function<void()> ActionChaneCamera;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  engine::Camera* Current() const { return current_.TryGet(); }
  void SetCurrent(engine::Camera* camera) { current_ = camera; }
  engine::Camera& CameraMain() const { return *cameraMain; }
  engine::Camera& CameraPlayerChoose() const { return *cameraPlayerChoose; }
  engine::Camera& CameraPlayerDrink() const { return *cameraPlayerDrink; }
  engine::Camera& CameraDrinkGame1() const { return *cameraDrinkGame1; }
  engine::Camera& CameraMiniGame3() const { return *cameraMiniGame3; }
  engine::Camera& CameraMiniGame4() const { return *cameraMiniGame4; }
  engine::Camera& CameraRoomDecor() const { return *cameraRoomDecor; }

  void ReparePlayerDrink();
  void ReparePlayerChoose();
  // Puts the current camera back to its home pose on the tween library's next update.
  void RepareCamera();
  // The drink endings' moves: x and y change, the z a game left stays.
  void LookFood();
  void GoBack();
  void EndMinigameDrink();
  void MoveEndGame();

 private:
  void PrepareRig(engine::Handle<engine::Camera>& camera);
  void MoveCurrent(const engine::Vec2& xy, const engine::Vec3& euler, float seconds);
  void MoveCurrentTo(const engine::Vec3& position, const engine::Vec3& euler, float seconds);

  engine::Handle<engine::Camera> current_;
};
