// Finds objects the way the test driver finds controls: the first of the name anywhere below a
// root, depth first.
#pragma once

#include "engine/scene/game_object.h"

#include <string>

namespace content_test {

inline engine::GameObject* Named(const engine::GameObject& root, const std::string& name) {
  for (const auto& child : root.Children()) {
    if (child->Name() == name) return child.get();
    if (engine::GameObject* found = Named(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace content_test
