// The components of a class on an object and below it whose objects are switched on within
// that part of the tree, in the order of the tree, whatever the object's own state and that of
// those above it: a popup gathers its parts before it shows, while it is still hidden.
#pragma once

#include "engine/scene/game_object.h"

#include <vector>

namespace Tovima::UI::Popups {

template <class T>
std::vector<T*> ActiveBelow(const engine::GameObject& root) {
  std::vector<T*> found;
  for (T* component : root.GetComponentsInChildren<T>(/*include_inactive=*/true)) {
    bool shown = true;
    for (const engine::GameObject* at = &component->Owner(); at != &root; at = at->Parent()) {
      if (!at->ActiveSelf()) {
        shown = false;
        break;
      }
    }
    if (shown) found.push_back(component);
  }
  return found;
}

}  // namespace Tovima::UI::Popups
