/*
 * Gathers the counters below the panel and remaps their handles when the panel is cloned.
 */
#include "foundation/widgets/resource_manager_ui.h"

#include "engine/scene/game_object.h"
#include "foundation/widgets/resource_count_ui.h"

namespace Tovima::UI {

void ResourceManagerUI::Initialize() {
  // Emptying the list first lets Initialize run again without holding a counter twice.
  resourceCountUIs.clear();
  for (ResourceCountUI* count : Owner().GetComponentsInChildren<ResourceCountUI>()) {
    resourceCountUIs.emplace_back(count);
  }
}

void ResourceManagerUI::OnCloned(const engine::CloneMap& map) {
  for (auto& count : resourceCountUIs) map.Remap(count);
}

}  // namespace Tovima::UI
