#include "engine/animation/animated.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

namespace {

struct Registry {
  std::vector<Animated*> enabled;
  World* hooked = nullptr;  // the world whose animation phase advances them
};

// Cleared with the world, like the renderers.
Registry& TheRegistry() {
  static Registry registry;
  static const bool reset_registered = [] {
    World::OnTearDown([] {
      registry.enabled.clear();
      registry.hooked = nullptr;
    });
    return true;
  }();
  (void)reset_registered;
  return registry;
}

void AdvanceAll(World& world, float seconds) {
  // Copy first: advancing never enables anything, but a broken pose must not stop the others.
  const std::vector<Animated*> animated = TheRegistry().enabled;
  for (Animated* each : animated) {
    world.Guard(*each, "animation", [each, seconds] { each->Advance(seconds); });
  }
}

}  // namespace

void Animated::OnEnable() {
  Registry& registry = TheRegistry();
  World& world = GetWorld();
  if (registry.hooked != &world) {
    registry.hooked = &world;
    world.OnPhase(FramePhase::Animation, [&world](float seconds) { AdvanceAll(world, seconds); });
  }
  registry.enabled.push_back(this);
}

void Animated::OnDisable() { std::erase(TheRegistry().enabled, this); }

const std::vector<Animated*>& Animated::AllEnabled() { return TheRegistry().enabled; }

}  // namespace engine
