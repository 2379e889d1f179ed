// On a juice prop: when a character's hand reaches it, the prop snaps into the hand and is
// destroyed 2.2 s later.
#pragma once

#include "engine/scene/component.h"

class JuiceTrigger : public engine::Behaviour<JuiceTrigger> {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
