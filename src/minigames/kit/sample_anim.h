// A placeholder that held an animation clip for a sample scene. It removes itself when its
// object is created, so an object that still carries one behaves as if it did not.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <memory>

class SampleAnim : public engine::Behaviour<SampleAnim> {
 public:
  std::shared_ptr<const engine::AnimationClip> clip;  // nothing reads it

  void Awake() override { GetWorld().Destroy(*this); }
};
