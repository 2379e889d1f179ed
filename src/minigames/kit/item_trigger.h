// On a toothpaste-game item: when a character's hand reaches it, the item takes its authored
// pose in the hand; a food item (tagged "Fruit") is eaten 1.1 s later, the others stay held.
#pragma once

#include "engine/scene/component.h"

class ItemTrigger : public engine::Behaviour<ItemTrigger> {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
