#include "actors/actor.h"

#include "engine/scene/game_object.h"

namespace Tovima::Views::Actors {

void Actor::Initialize() {
  isAlive = false;
  components.clear();
  for (IComponent* part : Owner().GetComponentsInChildren<IComponent>()) {
    // Every part is a component of the scene, which is how it was found.
    components.emplace_back(dynamic_cast<engine::Component*>(part));
  }
  for (const auto& part : components) {
    if (auto* found = dynamic_cast<IComponent*>(part.TryGet())) {
      found->Initialize(*this);
    }
  }
}

std::vector<IComponent*> Actor::Components() const { return Gets<IComponent>(); }

void Actor::OnCloned(const engine::CloneMap& map) {
  for (auto& part : components) map.Remap(part);
}

}  // namespace Tovima::Views::Actors
