// Drives one covered tray of the tray game: its idle state and its opening.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

class MamAnimation : public engine::Behaviour<MamAnimation> {
 public:
  engine::Handle<engine::Animator> animator;  // found among the children by PlayIdle

  void OnCloned(const engine::CloneMap& map) override { map.Remap(animator); }

  void PlayIdle();
  void SetIdle();
  void Open();
};
