// On the cup: when a character's hand reaches it, the cup snaps into the hand, plays its drink
// animation and is destroyed 2.2 s later.
#pragma once

#include "engine/scene/component.h"
#include "minigames/kit/cup_animation.h"

class CupTrigger : public engine::Behaviour<CupTrigger> {
 public:
  engine::Handle<CupAnimation> cupAnimator;
  bool isDestroy = false;  // set once the trigger has destroyed the cup

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;
};
