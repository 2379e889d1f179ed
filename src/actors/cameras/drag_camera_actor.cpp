/*
 * Each frame LateUpdate lets a pinch change the field of view and otherwise lets the fingers drag
 * the rig, both through a store of movement not yet applied that dampening pays out. Scripted
 * moves run as tweens that end in the same ApplyPosition and ApplyZoom, so the box and the zoom
 * bounds hold for them too. canDrag and canZoom gate the fingers, while a tween under way ignores
 * them. Nothing runs per frame until Initialize has succeeded.
 */
#include "actors/cameras/drag_camera_actor.h"

#include "actors/motion.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "foundation/core/camera_extra.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tovima::Views::Actors {

namespace {
using Quillary::Utils::CameraExtra;

// Invoking an empty std::function throws, and the callbacks default to empty.
void Call(const std::function<void()>& callback) {
  if (callback) callback();
}
}  // namespace

engine::Gestures& DragCameraActor::GestureLayer() const { return engine::Gestures::Of(GetWorld()); }

float DragCameraActor::FrameStep() const { return GetWorld().Time().DeltaTime(); }

void DragCameraActor::Initialize() {
  Actor::Initialize();
  if (!box || !camera) {
    engine::log::Error("The drag camera {} needs its box and its camera before it is initialised",
                       Owner().Path());
    return;
  }
  // The bounds are corrected first, because ApplyZoom clamps the corrected field of view against
  // them.
  minZoom = ZoomFix(minZoom);
  maxZoom = ZoomFix(maxZoom);
  camera->field_of_view = ZoomFix(camera->field_of_view);
  originFov = camera->field_of_view;
  // Taken before the move below, so BackToOriginal aims at the authored place, not at the point of
  // the box nearest the world origin.
  originPosition = GetTransform().Position();
  ApplyPosition(engine::Vec3(0));
  ApplyZoom(camera->field_of_view);
  canDrag = true;
  canZoom = false;
  initialized = true;
}

void DragCameraActor::LateUpdate() {
  if (!initialized) return;
  // Zoom also pays out an earlier pinch and then returns false, so dragging can go on during that
  // glide; only a new pinch drops the drag left over.
  if (Zoom()) {
    dragRemainingDelta = engine::Vec3(0);
    return;
  }
  Drag();
}

float DragCameraActor::ZoomFix(float zoom) const {
  const float aspect = camera->Aspect();
  if (aspect >= RefAspect) return zoom;
  // A vertical 60 on a square screen becomes about 91.5, which keeps the horizontal angle of the
  // 16:9 view.
  return CameraExtra::HFov2VFov(CameraExtra::VFov2HFov(zoom, RefAspect), aspect);
}

engine::Vec3 DragCameraActor::ClampCameraPos(const engine::Vec3& position) const {
  engine::Vec3 inside = ClosestPoint(*box, position);
  // The height is dropped after the box test, so the rig stays at 0 wherever the box sits.
  inside.y = 0;
  return inside;
}

void DragCameraActor::ApplyPosition(const engine::Vec3& position) {
  GetTransform().SetPosition(ClampCameraPos(position));
}

float DragCameraActor::ClampCameraZoom(float zoom) const {
  if (zoom < minZoom) return minZoom;
  if (zoom > maxZoom) return maxZoom;
  return zoom;
}

void DragCameraActor::ApplyZoom(float zoom) { camera->field_of_view = ClampCameraZoom(zoom); }

void DragCameraActor::FocusTo(const engine::Vec3& position, float duration,
                              std::function<void()> onCompleted) {
  // Two tweens writing one position would fight, so the earlier one goes first.
  GetWorld().Tweens().KillId(TweenIdDrag);
  engine::tween::To<engine::Vec3>([this] { return GetTransform().Position(); },
                                  [this](engine::Vec3 at) { ApplyPosition(at); },
                                  ClampCameraPos(position), duration)
      .SetId(std::string(TweenIdDrag))
      .SetTarget(*this)
      .OnComplete([onCompleted = std::move(onCompleted)] { Call(onCompleted); });
}

void DragCameraActor::FocusToCheckIfLocked(const engine::Vec3& position, float duration,
                                           std::function<void()> onCompleted) {
  if (canDrag) {
    FocusTo(position, duration, std::move(onCompleted));
  } else {
    Call(onCompleted);
  }
}

void DragCameraActor::Focus(const engine::GameObject& transform) {
  GetWorld().Tweens().KillId(TweenIdDrag);
  ApplyPosition(transform.GetTransform().Position());
}

void DragCameraActor::LockDragCamera(const engine::Vec3& position, float duration,
                                     std::function<void()> onCompleted) {
  canDrag = false;
  FocusTo(position, duration, std::move(onCompleted));
}

void DragCameraActor::ZoomTo(float zoom, float duration, std::function<void()> onCompleted) {
  GetWorld().Tweens().KillId(TweenIdZoom);
  engine::tween::To<float>([this] { return camera->field_of_view; },
                           [this](float at) { ApplyZoom(at); }, ClampCameraZoom(zoom), duration)
      .SetId(std::string(TweenIdZoom))
      .SetTarget(*this)
      .OnComplete([onCompleted = std::move(onCompleted)] { Call(onCompleted); });
}

void DragCameraActor::LockZoomCamera(float zoom, float duration,
                                     std::function<void()> onCompleted) {
  canZoom = false;
  ZoomTo(zoom, duration, std::move(onCompleted));
}

void DragCameraActor::BackToOriginal(float duration) {
  // A second call during the return stops here, as at least one flag is down until both moves end.
  if (!canDrag || !canZoom) return;
  dragRemainingDelta = engine::Vec3(0);
  canDrag = false;
  FocusTo(originPosition, duration, [this] { UnlockDragCamera(); });
  canZoom = false;
  ZoomTo(originFov, duration, [this] { UnlockZoomCamera(); });
}

bool DragCameraActor::Zoom() {
  if (!canZoom) return false;
  const float view = camera->field_of_view;
  const float pinch = engine::Gestures::PinchRatio(use.Fingers(GestureLayer()));
  bool pinched = false;
  if (1 / pinch != 1) {
    // A pinch ratio of 1.25 at sensitivity 1 turns a view of 50 into 40, so -10 joins the store.
    zoomRemainingDelta += view * std::pow(1 / pinch, zoomSensitivity) - view;
    pinched = true;
  }
  const float kept =
      zoomRemainingDelta * (1 - engine::Gestures::DampenFactor(zoomDampening, FrameStep()));
  ApplyZoom(view + zoomRemainingDelta - kept);
  zoomRemainingDelta = kept;
  return pinched;
}

void DragCameraActor::Drag() {
  if (!canDrag) return;
  engine::Gestures& gestures = GestureLayer();
  const engine::FingerList fingers = use.Fingers(gestures);
  const engine::Vec2 start = engine::Gestures::StartScreenCenter(fingers);
  const engine::Vec2 now = engine::Gestures::ScreenCenter(fingers);
  engine::Vec2 last = engine::Gestures::LastScreenCenter(fingers);
  // Nothing moves until the fingers have travelled the threshold from where they began.
  const float threshold = gestures.ScalingFactor() * dragThreshold;
  const engine::Vec2 travel = now - start;
  // With a scaled threshold of 40, a travel of (30, 20) gives 1300 against 1600, and last = now
  // makes the movement zero.
  if (glm::dot(travel, travel) < threshold * threshold) last = now;

  const engine::Vec3 moved = screenDepth.ConvertDelta(last, now);
  engine::Transform& transform = GetTransform();
  const engine::Vec3 before = transform.LocalPosition();
  // This full step only serves to learn the movement in local space; the dampened one replaces it
  // below.
  transform.SetPosition(transform.Position() - moved * dragSensitivity);
  dragRemainingDelta += transform.LocalPosition() - before;

  const float applied =
      std::clamp(engine::Gestures::DampenFactor(dragDampening, FrameStep()), 0.0f, 1.0f);
  // With 4 left and a factor of 0.25, 3 is kept and 1 moved this frame.
  engine::Vec3 kept = dragRemainingDelta * (1 - applied);
  transform.SetLocalPosition(before + dragRemainingDelta - kept);
  if (fingers.empty() && dragInertia > 0 && dragDampening > 0) {
    // Once the fingers lift, inertia returns part of the step to the store: at 0.5 those 3 become
    // 3.5, and the glide lasts longer.
    kept += (dragRemainingDelta - kept) * std::clamp(dragInertia, 0.0f, 1.0f);
  }
  dragRemainingDelta = kept;
  ApplyPosition(transform.Position());
}

void DragCameraActor::OnCloned(const engine::CloneMap& map) {
  Actor::OnCloned(map);
  map.Remap(box);
  map.Remap(camera);
  map.Remap(screenDepth.camera);
}

}  // namespace Tovima::Views::Actors
