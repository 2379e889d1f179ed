// Shows one of several authored backgrounds under its own object, replacing the one shown
// before; an authored event picks which.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <vector>

namespace engine {
class GameObject;
}

class BackGroundStorage : public engine::Behaviour<BackGroundStorage> {
 public:
  std::vector<engine::Handle<engine::GameObject>> BG;  // the background templates
  engine::Handle<engine::GameObject> obj;              // the background shown, if any

  // Destroys the background shown and shows a copy of BG[i]; an index out of range throws.
  void ChangeBG(int i);

  void OnCloned(const engine::CloneMap& map) override;
};
