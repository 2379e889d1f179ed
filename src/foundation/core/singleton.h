// Bases for components of which the game wants one reachable instance, kept in a slot per
// class. The slot is a handle, so it reads as empty once its object is gone (and with the
// world); the next look-up fills it again by search or by making a bare object.
//
// - Singleton: the newest object created takes the slot; `dontDestroy` keeps it across scenes.
// - PersistentSingleton: the first object takes the slot and survives scene changes; later
//   copies destroy their own objects.
// - PersistentHumbleSingleton: the newest object wins; older copies are destroyed.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/core/type_name.h"

namespace Quillary::Singletons {

namespace singleton_detail {
// The registered instance if there is one, else the first active one in the loaded scenes,
// else a new bare object carrying a T.
template <class T>
T& LookUp(engine::Handle<T>& slot) {
  if (slot) return *slot;
  engine::World& world = engine::World::Current();
  if (T* found = world.FindObjectOfType<T>()) {
    slot = found;
    return *found;
  }
  T* made = nullptr;
  world.Spawn(Utils::TypeName<T>(), nullptr,
              [&made](engine::GameObject& object) { made = &object.AddComponent<T>(); });
  slot = made;
  return *made;
}
}  // namespace singleton_detail

template <class T>
class Singleton : public engine::Behaviour<T> {
 public:
  bool dontDestroy = false;

  static T& Instance() { return singleton_detail::LookUp(slot_); }
  static bool IsExist() { return !slot_.IsEmpty(); }

  // The creation step: this object takes the slot, whatever it held.
  void Awake() override {
    slot_ = static_cast<T*>(this);
    if (dontDestroy) this->GetWorld().DontDestroyOnLoad(this->Owner());
  }

 private:
  static inline engine::Handle<T> slot_;
};

template <class T>
class PersistentSingleton : public engine::Behaviour<T> {
 public:
  static T& Instance() { return singleton_detail::LookUp(slot_); }
  static bool IsExist() { return !slot_.IsEmpty(); }

  void Awake() override {
    if (!IsExist()) {
      slot_ = static_cast<T*>(this);
      this->GetWorld().DontDestroyOnLoad(this->Owner());
      this->SetEnabled(true);
    } else if (slot_.TryGet() != this) {
      this->GetWorld().Destroy(this->Owner());
    } else {
      // A look-up registered this object before its creation step ran: it must still survive
      // scene changes like any first instance.
      this->GetWorld().DontDestroyOnLoad(this->Owner());
    }
  }

 private:
  static inline engine::Handle<T> slot_;
};

template <class T>
class PersistentHumbleSingleton : public engine::Behaviour<T> {
 public:
  // Game time when the object was created: of two copies the one made later wins.
  double InitializationTime = 0;

  static T& Instance() { return singleton_detail::LookUp(slot_); }
  static bool IsExist() { return !slot_.IsEmpty(); }

  void Awake() override {
    engine::World& world = this->GetWorld();
    InitializationTime = world.Time().Time();
    world.DontDestroyOnLoad(this->Owner());
    for (auto* other : world.template FindObjectsOfType<T>()) {
      if (other != this && other->InitializationTime < InitializationTime) {
        world.Destroy(other->Owner());
      }
    }
    if (!IsExist()) slot_ = static_cast<T*>(this);
  }

 private:
  static inline engine::Handle<T> slot_;
};

}  // namespace Quillary::Singletons
