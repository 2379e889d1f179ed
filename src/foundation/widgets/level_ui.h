// A day label: shows "DAY" and the stored level whenever it is switched on. It also listens for
// LevelChanged while it is on, for a scene that raises it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/core/event_types.h"

#include <any>

namespace engine {
class Text;
}

namespace Quillary::UI {

class LevelUI : public engine::Behaviour<LevelUI> {
 public:
  engine::Handle<engine::Text> level;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Both arguments are ignored: the label reads the stored level afresh.
  void OnLevelChanged(Observer::EventTypes eventType, const std::any& data);

 private:
  void Refresh();
};

}  // namespace Quillary::UI
