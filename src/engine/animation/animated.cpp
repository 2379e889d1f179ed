#include "engine/animation/animated.h"

#include "engine/scene/enabled_set.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

namespace {

void AdvanceAll(World& world, float seconds);

// Cleared with the world, like the renderers.
EnabledSet<Animated>& EnabledAnimations() {
  static EnabledSet<Animated> enabled(FramePhase::Animation, AdvanceAll);
  return enabled;
}

void AdvanceAll(World& world, float seconds) {
  // Copy first: advancing never enables anything, but a broken pose must not stop the others.
  for (Animated* each : EnabledAnimations().Snapshot()) {
    world.Guard(*each, "animation", [each, seconds] { each->Advance(seconds); });
  }
}

}  // namespace

void Animated::OnEnable() { EnabledAnimations().Add(*this); }

void Animated::OnDisable() { EnabledAnimations().Remove(*this); }

const std::vector<Animated*>& Animated::AllEnabled() { return EnabledAnimations().All(); }

}  // namespace engine
