// Fades and switches off everything below it: alpha multiplies down the tree, and an
// interactable or blocking flag that is off stays off for all children.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  // Ignores the groups above it.
  bool ignore_parent_groups = false;

  // What the groups from an object up to its canvas add up to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;
  };
  static Effect EffectOn(const GameObject& object);
  // What the groups on one object make of the effect from above it.
  static Effect Below(const GameObject& object, const Effect& above);
};

}  // namespace engine
