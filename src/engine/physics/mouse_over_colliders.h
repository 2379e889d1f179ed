// The pointer over 3D colliders: once a frame, after the input is read, a ray from the main
// camera through the pointer finds the object under it (the camera's culling mask and the
// default ray layers, triggers included). Its components get OnMouseDown when the button goes
// down over it; the object pressed gets OnMouseDrag each frame the button stays down and
// OnMouseUp when it comes up, wherever the pointer is by then. OnMouseEnter and OnMouseExit
// follow the object under the pointer.
#pragma once

#include "engine/scene/handle.h"

namespace engine {

class Component;
class GameObject;
class PhysicsWorld;
class World;

class MouseOverColliders {
 public:
  MouseOverColliders(World& world, PhysicsWorld& physics) : world_(world), physics_(physics) {}

  void Frame();

 private:
  GameObject* ObjectUnderPointer();
  void Send(const Handle<GameObject>& object, void (Component::*method)(), const char* name);

  World& world_;
  PhysicsWorld& physics_;
  Handle<GameObject> pressed_;
  Handle<GameObject> hovered_;
};

}  // namespace engine
