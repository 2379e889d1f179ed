// An actor: a character or rig of the scene assembled from parts. When told to initialise it
// gathers the parts (components that implement IComponent) on its object and below it, in the
// order of the tree, and initialises each with itself; afterwards the set is fixed and parts
// are found by their class. It is inert until something initialises it.
#pragma once

#include "actors/i_component.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <vector>

namespace Tovima::Views::Actors {

using Components::IComponent;

class Actor : public engine::Behaviour<Actor> {
 public:
  virtual void Initialize();

  // Cleared by Initialize; only a caller sets it.
  bool IsAlive() const { return isAlive; }
  void SetIsAlive(bool alive) { isAlive = alive; }

  // The parts found by the last Initialize that still exist, in order.
  std::vector<IComponent*> Components() const;

  // The first part that is a T, or null.
  template <class T>
  T* Get() const {
    for (const auto& part : components) {
      if (auto* found = dynamic_cast<T*>(part.TryGet())) return found;
    }
    return nullptr;
  }
  // Every part that is a T, in order.
  template <class T>
  std::vector<T*> Gets() const {
    std::vector<T*> found;
    for (const auto& part : components) {
      if (auto* match = dynamic_cast<T*>(part.TryGet())) found.push_back(match);
    }
    return found;
  }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool isAlive = false;
  // Held as handles: a part destroyed later reads as gone rather than dangling.
  std::vector<engine::Handle<engine::Component>> components;
};

}  // namespace Tovima::Views::Actors
