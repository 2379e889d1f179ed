// A camera rig that a finger drags over a ground area and two fingers pinch to zoom: the rig
// stands within a box at floor height, its camera's field of view within two bounds. Movement
// is smoothed by dampening so it glides to rest; scripted moves (focus on a point, zoom to a
// value, back to where it began) run as tweens and may lock the fingers out meanwhile.
//
// Inert until initialised; then dragging is on and zooming off until UnlockZoomCamera. The box
// and the camera must be set before; a rig without them logs an error and stays inert.
#pragma once

#include "actors/actor.h"
#include "engine/input/gestures.h"
#include "engine/input/screen_depth.h"
#include "engine/math/types.h"
#include "engine/scene/handle.h"

#include <functional>
#include <string_view>

namespace engine {
class BoxCollider;
class Camera;
class GameObject;
}  // namespace engine

namespace Tovima::Views::Actors {

class DragCameraActor : public engine::Behaviour<DragCameraActor, Actor> {
 public:
  // Fields of view are written for this shape of screen (16:9, width over height).
  static constexpr float RefAspect = 1.7777778f;
  static constexpr std::string_view TweenIdDrag = "TWEEN_ID_DRAG";
  static constexpr std::string_view TweenIdZoom = "TWEEN_ID_ZOOM";

  // Authored.
  engine::FingerFilter use;
  engine::ScreenDepth screenDepth;
  float dragSensitivity = 3;
  float dragDampening = 5;
  float dragThreshold = 20;  // scaled pixels a finger travels before the rig follows
  float dragInertia = 0;     // 0 to 1
  engine::Handle<engine::BoxCollider> box;
  engine::Handle<engine::Camera> camera;
  float maxZoom = 60;  // vertical field of view, degrees
  float minZoom = 40;
  float zoomSensitivity = 1;
  float zoomDampening = -1;  // negative: a pinch applies at once

  engine::Camera* Camera() const { return camera.TryGet(); }
  bool CanDrag() const { return canDrag; }
  bool CanZoom() const { return canZoom; }
  const engine::Vec3& DragRemainingDelta() const { return dragRemainingDelta; }
  float OriginFov() const { return originFov; }
  const engine::Vec3& OriginPosition() const { return originPosition; }

  void Initialize() override;
  // After the frame's updates: a pinch, else a drag.
  void LateUpdate() override;

  // A field of view written for a 16:9 screen, widened on narrower ones so that the sides seen
  // stay the same.
  float ZoomFix(float zoom) const;
  engine::Vec3 ClampCameraPos(const engine::Vec3& position) const;
  void ApplyPosition(const engine::Vec3& position);
  float ClampCameraZoom(float zoom) const;
  void ApplyZoom(float zoom);

  // Glides to a point of the area; a later FocusTo or Focus cuts it short without completing.
  void FocusTo(const engine::Vec3& position, float duration,
               std::function<void()> onCompleted = {});
  // FocusTo while dragging is allowed; otherwise completes at once where it is.
  void FocusToCheckIfLocked(const engine::Vec3& position, float duration,
                            std::function<void()> onCompleted = {});
  // Jumps to an object's position.
  void Focus(const engine::GameObject& transform);
  void LockDragCamera(const engine::Vec3& position, float duration,
                      std::function<void()> onCompleted = {});
  void UnlockDragCamera() { canDrag = true; }
  void ZoomTo(float zoom, float duration, std::function<void()> onCompleted = {});
  void LockZoomCamera(float zoom, float duration, std::function<void()> onCompleted = {});
  void UnlockZoomCamera() { canZoom = true; }
  // Only while both drag and zoom are free: back to the first place and field of view, the
  // fingers locked out until each move ends.
  void BackToOriginal(float duration);

  // A frame of pinching; whether a pinch acted.
  bool Zoom();
  // A frame of dragging.
  void Drag();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Gestures& GestureLayer() const;
  float FrameStep() const;

  bool initialized = false;
  bool canDrag = false;
  bool canZoom = false;
  engine::Vec3 dragRemainingDelta{0, 0, 0};
  float zoomRemainingDelta = 0;
  float originFov = 0;
  engine::Vec3 originPosition{0, 0, 0};
};

}  // namespace Tovima::Views::Actors
