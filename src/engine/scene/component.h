// A component: behaviour attached to a scene object. The engine calls its callbacks in the
// frame order of World; an exception thrown by one is logged with the object's path and the
// frame goes on.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace engine {

class GameObject;
class Transform;
class World;
class CloneMap;
class Collider;
class Collider2D;

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& Owner() const;
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is awake and active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Creation: once the object's fields are wired and it is first active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Before the component's first frame, never during creation.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // Fifty times a second of game time, before the frame's updates.
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Trigger colliders: called on the components of both objects, after the physics step.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  // The pointer over this object's collider, as seen through the main camera.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}

  // A copy of this component for a copy of its object; see Behaviour.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // After a whole tree was copied: point handles at the copies of what they named.
  virtual void OnCloned(const CloneMap&) {}

  // Routines belong to this component: hiding its object or destroying it ends them.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // Timed calls on game time; they go on while the object is hidden, and end with it.
  void Invoke(std::function<void()> call, float delay);
  void InvokeRepeating(std::function<void()> call, float delay, float period);
  void CancelInvoke();

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // registered for the frame's callbacks
};

// The usual base of a component: gives it a copy operation from its copy constructor.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// What a tree copy made of each original object and component.
class CloneMap {
 public:
  void Add(const Tracked& original, Tracked& copy) { copies_[&original] = &copy; }

  // A handle into the copied tree is pointed at the copy; any other handle stays.
  template <class T>
  void Remap(Handle<T>& handle) const {
    T* original = handle.TryGet();
    if (!original) return;
    const auto found = copies_.find(original);
    if (found != copies_.end()) handle = Handle<T>(dynamic_cast<T*>(found->second));
  }

 private:
  std::unordered_map<const Tracked*, Tracked*> copies_;
};

}  // namespace engine
