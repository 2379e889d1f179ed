/*
 * Turns the pointer's position and primary button into mouse callbacks on objects with 3D
 * colliders. Each frame casts one ray, deals with the button first and then with hovering.
 * `pressed_` and `hovered_` carry the objects concerned from one frame to the next.
 */
#include "engine/physics/mouse_over_colliders.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <vector>

namespace engine {

namespace {
constexpr int kPrimaryButton = 0;
}  // namespace

GameObject* MouseOverColliders::ObjectUnderPointer() {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(world_.GetInput().MousePosition());
  RayQuery query;
  query.max_distance = camera->far_clip;
  // A layer must pass both masks: a culling mask of 0b111 becomes 0b011, since layer 2 ignores
  // rays.
  query.layers = camera->culling_mask & kDefaultRaycastLayers;
  const std::optional<RaycastHit> hit = physics_.Raycast(ray, query);
  return hit ? &hit->Object() : nullptr;
}

// Handles are gathered before any call, because a callback may add, remove or destroy components,
// or the object itself, while the list is being walked. An empty handle sends nothing.
void MouseOverColliders::Send(const Handle<GameObject>& object, void (Component::*method)(),
                              const char* name) {
  GameObject* target = object.TryGet();
  if (!target) return;
  std::vector<Handle<Component>> listeners;
  for (const auto& component : target->Components()) listeners.emplace_back(*component);
  for (const auto& listener : listeners) {
    if (Component* component = listener.TryGet()) {
      world_.Guard(*component, name, [&] { (component->*method)(); });
    }
  }
}

void MouseOverColliders::Frame() {
  const Input& input = world_.GetInput();
  const Handle<GameObject> under(ObjectUnderPointer());
  if (input.GetMouseButtonDown(kPrimaryButton)) {
    pressed_ = under;
    Send(pressed_, &Component::OnMouseDown, "OnMouseDown");
  } else if (input.GetMouseButtonUp(kPrimaryButton)) {
    const Handle<GameObject> released = pressed_;
    // Cleared before the callbacks run, hence the copy above.
    pressed_.Reset();
    Send(released, &Component::OnMouseUp, "OnMouseUp");
  } else if (input.GetMouseButton(kPrimaryButton)) {
    Send(pressed_, &Component::OnMouseDrag, "OnMouseDrag");
  }
  if (hovered_ == under) return;
  const Handle<GameObject> left = hovered_;
  // The new state is stored before either callback runs, and exit is sent before enter.
  hovered_ = under;
  Send(left, &Component::OnMouseExit, "OnMouseExit");
  Send(under, &Component::OnMouseEnter, "OnMouseEnter");
}

}  // namespace engine
