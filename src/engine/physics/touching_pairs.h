// The pairs of colliders that touch, from one check to the next, and the calls that follow: an
// enter for a new pair, a stay for a lasting one, an exit for one that ended or lost a collider.
// Every component of both objects is told, each about the other collider, through World::Guard.
// Shared by the 3D triggers and the canvas boxes.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

#include <utility>
#include <vector>

namespace engine {

template <class C>
class TouchingPairs {
 public:
  using Method = void (Component::*)(C&);
  struct Call {
    Method method = nullptr;  // none: nothing is said
    const char* name = "";
  };
  struct Calls {
    Call enter;
    Call stay;
    Call exit;
  };

  TouchingPairs(World& world, Calls calls) : world_(world), calls_(calls) {}

  // Takes the pairs touching now and sends the calls for what changed.
  void Update(const std::vector<std::pair<C*, C*>>& touching) {
    std::vector<Pair> before = std::move(pairs_);
    pairs_.clear();
    for (const auto& [a, b] : touching) {
      const Pair* old = Find(before, a, b);
      pairs_.push_back({Handle<C>(a), Handle<C>(b), a, b, old && old->entered});
    }
    for (const Pair& old : before) {
      if (old.entered && !Find(pairs_, old.raw_a, old.raw_b)) Tell(old, calls_.exit);
    }
    // A call may disable a collider, which ends its pairs at once: look each pair up again.
    const std::vector<Pair> now = pairs_;
    for (const Pair& each : now) {
      Pair* current = Find(pairs_, each.raw_a, each.raw_b);
      if (!current) continue;
      const bool entering = !current->entered;
      current->entered = true;
      const Pair told = *current;
      const Call& call = entering ? calls_.enter : calls_.stay;
      if (!call.method) continue;
      TellObject(told.a, told.b, call);
      // The first side may have ended the pair, and the second heard of its end already.
      if (Find(pairs_, told.raw_a, told.raw_b)) TellObject(told.b, told.a, call);
    }
  }

  // A collider leaves: its pairs end now, so the other side hears of it while it still exists.
  void Forget(const C& collider) {
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& pair) {
      const bool involved = pair.raw_a == &collider || pair.raw_b == &collider;
      if (involved && pair.entered) ended.push_back(pair);
      return involved;
    });
    for (const Pair& pair : ended) Tell(pair, calls_.exit);
  }

 private:
  struct Pair {
    Handle<C> a;
    Handle<C> b;
    const C* raw_a;
    const C* raw_b;
    bool entered;
  };

  template <class List>
  static auto Find(List& pairs, const C* a, const C* b) -> decltype(&pairs[0]) {
    for (auto& pair : pairs) {
      const bool same =
          (pair.raw_a == a && pair.raw_b == b) || (pair.raw_a == b && pair.raw_b == a);
      if (same && pair.a && pair.b) return &pair;
    }
    return nullptr;
  }

  void Tell(const Pair& pair, const Call& call) {
    if (!call.method) return;
    TellObject(pair.a, pair.b, call);
    TellObject(pair.b, pair.a, call);
  }

  // Each component of `self`'s object hears of `other`; either may go during a call.
  void TellObject(const Handle<C>& self, const Handle<C>& other, const Call& call) {
    C* collider = self.TryGet();
    if (!collider) return;
    std::vector<Handle<Component>> listeners;
    for (const auto& component : collider->Owner().Components()) listeners.emplace_back(*component);
    for (const auto& listener : listeners) {
      Component* component = listener.TryGet();
      C* about = other.TryGet();
      if (!component || !about) continue;
      world_.Guard(*component, call.name, [&] { (component->*call.method)(*about); });
    }
  }

  World& world_;
  Calls calls_;
  std::vector<Pair> pairs_;
};

}  // namespace engine
