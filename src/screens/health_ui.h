// A health widget with a red and a black picture. It does nothing yet: its listener
// shape is there for a scene that raises health changes.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "foundation/core/event_types.h"

#include <any>

namespace Tovima::UI {

class HealthUI : public engine::Behaviour<HealthUI> {
 public:
  engine::Sprite RedHealth;
  engine::Sprite BlackHealth;

  void Start() override {}
  void OnSetHealthUI(Quillary::Observer::EventTypes, const std::any&) {}
};

}  // namespace Tovima::UI
