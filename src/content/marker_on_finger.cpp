#include "content/marker_on_finger.h"

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

namespace {

// How the barrel leans: mostly back toward the camera, then up and to the right.
constexpr float kBackLean = 1.0f;
constexpr float kUpLean = 0.55f;
constexpr float kRightLean = 0.45f;
// The tip rests a hair in front of the skin, so it never sinks into it.
constexpr float kAboveSkin = 0.01f;
constexpr engine::Vec3 kBarrelAxis{0, 1, 0};

}  // namespace

void MarkerOnFinger::OnCloned(const engine::CloneMap& map) { map.Remap(camera); }

void MarkerOnFinger::LateUpdate() {
  const engine::Camera* view = camera.TryGet();
  if (!view) return;
  const engine::Ray ray = view->ScreenPointToRay(GetWorld().GetInput().MousePosition());
  if (const auto hit = engine::PhysicsWorld::Of(GetWorld()).Raycast(ray)) {
    distance_ = hit->distance;
  }
  const engine::Transform& eye = view->GetTransform();
  const engine::Vec3 barrel =
      glm::normalize(-ray.direction * kBackLean + eye.Up() * kUpLean + eye.Right() * kRightLean);
  engine::Transform& pen = GetTransform();
  pen.SetRotation(engine::Quat(kBarrelAxis, barrel));
  pen.SetPosition(ray.At(distance_ - kAboveSkin) + barrel * tip_length);
}

}  // namespace content
