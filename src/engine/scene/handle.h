// Handles: the only way anything but the scene tree refers to a scene object or component. A
// handle reads as empty once its object is destroyed; using an empty handle throws.
#pragma once

#include "engine/core/errors.h"

#include <memory>
#include <typeinfo>

namespace engine {

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Liveness {
  bool alive = true;
};

// Base of everything a handle can point at.
class Tracked {
 public:
  Tracked() : life_(std::make_shared<Liveness>()) {}
  // A copy is a new object with a life of its own.
  Tracked(const Tracked&) : life_(std::make_shared<Liveness>()) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): keeps its own life, so copies nothing
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { life_->alive = false; }

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<Liveness>& Life() const { return life_; }

 private:
  std::shared_ptr<Liveness> life_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : object_(object), life_(object ? object->Life() : nullptr) {}  // NOLINT
  Handle(T& object) : Handle(&object) {}                                            // NOLINT

  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : object_(other.TryGet()), life_(other.LifeToken()) {}  // NOLINT

  bool IsEmpty() const { return object_ == nullptr || !life_ || !life_->alive; }
  explicit operator bool() const { return !IsEmpty(); }

  T& Get() const {
    if (IsEmpty()) ThrowEmptyHandle(typeid(T));
    return *object_;
  }
  T& operator*() const { return Get(); }
  T* operator->() const { return &Get(); }
  // The object, or nullptr when the handle is empty.
  T* TryGet() const { return IsEmpty() ? nullptr : object_; }

  void Reset() {
    object_ = nullptr;
    life_.reset();
  }
  const std::shared_ptr<Liveness>& LifeToken() const { return life_; }

  // Two handles are equal when both are empty or both name one living object.
  friend bool operator==(const Handle& a, const Handle& b) { return a.TryGet() == b.TryGet(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<Liveness> life_;
};

}  // namespace engine
