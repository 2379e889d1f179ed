// Keeps its object at a fixed offset from a target in the world, every frame; rotation and
// scale are left alone. Without a target it stays where it is.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace Quillary::Utils {

class KeepFollow : public engine::Behaviour<KeepFollow> {
 public:
  engine::Handle<engine::GameObject> target;
  // In world units.
  engine::Vec3 offset{0, 0, 0};

  void Update() override {
    if (const engine::GameObject* followed = target.TryGet()) {
      GetTransform().SetPosition(followed->GetTransform().Position() + offset);
    }
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(target); }
};

}  // namespace Quillary::Utils
