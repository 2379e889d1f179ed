/*
 * Gathers the sub-elements afresh at each initialisation and remaps their handles in a clone.
 */
#include "actors/element_storage.h"

#include "engine/scene/game_object.h"

namespace Tovima::Views {

void ElementStorage::Initialize() {
  // Without this, a second initialisation would list the same sub-elements twice.
  abstractSubElements.clear();
  for (AbstractSubElement* sub : Owner().GetComponentsInChildren<AbstractSubElement>()) {
    abstractSubElements.emplace_back(sub);
  }
  for (const auto& sub : abstractSubElements) sub->Initialize();
}

void ElementStorage::OnCloned(const engine::CloneMap& map) {
  for (auto& sub : abstractSubElements) map.Remap(sub);
}

}  // namespace Tovima::Views
