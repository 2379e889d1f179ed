// The enabled components of one kind, in the order they were enabled, for an engine system that
// steps them all once a frame: the first to be enabled in a world hooks the step into that
// world's frame, and the set is emptied when the world goes.
#pragma once

#include "engine/scene/world.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

template <class T>
class EnabledSet {
 public:
  // Steps every enabled component; runs in `phase` of the world's frame.
  using Step = void (*)(World& world, float seconds);

  EnabledSet(FramePhase phase, Step step) : phase_(phase), step_(step) {
    World::OnTearDown([this] {
      enabled_.clear();
      hooked_ = nullptr;
    });
  }

  void Add(T& component) {
    World& world = component.GetWorld();
    if (hooked_ != &world) {
      hooked_ = &world;
      world.OnPhase(phase_, [this, &world](float seconds) { step_(world, seconds); });
    }
    enabled_.push_back(&component);
  }
  void Remove(const T& component) { std::erase(enabled_, &component); }

  const std::vector<T*>& All() const { return enabled_; }
  // A copy, for a step whose components may enable or disable others as they go.
  std::vector<T*> Snapshot() const { return enabled_; }

 private:
  FramePhase phase_;
  Step step_;
  std::vector<T*> enabled_;
  World* hooked_ = nullptr;
};

}  // namespace engine
