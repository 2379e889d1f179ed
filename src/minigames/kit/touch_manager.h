// Lets the player drag any prop tagged "Fruit" with the primary pointer. The prop slides on a
// fixed diagonal plane through its starting point and keeps the offset at which it was grabbed.
#pragma once

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <functional>
#include <optional>

namespace engine {
class Input;
class World;
}  // namespace engine

// What this frame's primary pointer does to a drag: a press starts one, a held pointer moves
// what is held, letting go ends it; nothing while no drag is under way.
enum class DragStep { None, Press, Hold, Release };
DragStep DragStepOf(const engine::Input& input, bool holding);

// A game's answers to a drag's steps; each gets the pointer's screen position but the last.
struct DragHandlers {
  std::function<void(const engine::Vec2&)> press;
  std::function<void(const engine::Vec2&)> hold;
  std::function<void()> release;
};
// Calls the handler of the step this frame's pointer takes.
void FollowDrag(const engine::Input& input, bool holding, const DragHandlers& handlers);

// The ray through a screen point from the camera's near clip distance toward its far one: the
// ray every grab of a prop is cast along.
engine::Ray ClipRay(const engine::Camera& camera, const engine::Vec2& pointer);
// The object tagged "Fruit" that the ray hits first, if it hits one first.
engine::GameObject* FruitUnder(engine::World& world, const engine::Ray& ray);

// A plane by its unit normal and its signed distance from the origin along that normal.
struct DragPlane {
  engine::Vec3 normal{0, 1, 0};
  float distance = 0;

  static DragPlane Through(const engine::Vec3& normal, const engine::Vec3& point);
  // How far along the ray it meets the plane; none when it runs parallel or meets it behind.
  std::optional<float> Raycast(const engine::Ray& ray) const;
};

class TouchManager : public engine::Behaviour<TouchManager> {
 public:
  engine::Handle<engine::GameObject> _obj;  // what is being dragged
  DragPlane _plane;
  engine::Vec3 _m0{0, 0, 0};  // from the point under the pointer to the object

  // The ray through the pointer for the current minigame camera, from its near clip distance
  // toward its far one; none when there is no minigame camera.
  std::optional<engine::Ray> GenerateMouseRay() const;

  void Update() override;

 private:
  void TryGrab(const engine::Camera& camera, const engine::Vec2& pointer);
  void Drag(const engine::Camera& camera, const engine::Vec2& pointer);
};
