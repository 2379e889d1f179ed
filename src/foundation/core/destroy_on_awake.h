// Removes its own object as soon as it is created: a scene marks with it what exists only while
// it is being authored (guides, placeholders).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Quillary::Utils {

class DestroyOnAwake : public engine::Behaviour<DestroyOnAwake> {
 public:
  void Awake() override { GetWorld().Destroy(Owner()); }
};

}  // namespace Quillary::Utils
