// The panel of resource counters that may sit on the popup canvas; the popup controller finds
// and initialises it. Initialising only gathers the counters below it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <vector>

namespace Tovima::UI {

class ResourceCountUI;

class ResourceManagerUI : public engine::Behaviour<ResourceManagerUI> {
 public:
  void Initialize();
  const std::vector<engine::Handle<ResourceCountUI>>& ResourceCountUIs() const {
    return resourceCountUIs;
  }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Handle<ResourceCountUI>> resourceCountUIs;
};

}  // namespace Tovima::UI
