// On the cup: when a character's hand reaches it, the cup snaps into the hand, plays its drink
// animation and is destroyed 2.2 s later.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "minigames/kit/cup_animation.h"

class CupTrigger : public engine::Behaviour<CupTrigger> {
 public:
  // In the hand's space (+x out of the palm, +y along the knuckles toward the thumb): the cup's
  // side against the palm, its foot a little below it, standing upright with the straw toward
  // the mouth.
  static constexpr engine::Vec3 kCupInHand{0.2f, -0.25f, 0.0f};
  static constexpr engine::Vec3 kCupTurnInHand{0.0f, 90.0f, 0.0f};

  engine::Handle<CupAnimation> cupAnimator;
  bool isDestroy = false;  // set once the trigger has destroyed the cup

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;
};
