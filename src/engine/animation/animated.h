// The base of the components that pose objects over time (Animation, Animator). Each enabled
// one advances once a frame in FramePhase::Animation, in the order they were enabled, whether
// or not anything is drawn: trigger colliders ride on the bones they move.
#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Animated : public Component {
 public:
  // Moves time on by `seconds` of game time and writes the pose to the objects below.
  virtual void Advance(float seconds) = 0;

  // A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

  // Every enabled one, in the order they were enabled.
  static const std::vector<Animated*>& AllEnabled();
};

}  // namespace engine
