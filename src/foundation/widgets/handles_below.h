// The components of one kind on an object and everything below it, as handles: how a widget
// keeps the parts it finds under itself at set-up (the tabs and their buttons, the pages and
// their labels).
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

#include <vector>

namespace Quillary::UI {

template <class T>
std::vector<engine::Handle<T>> HandlesBelow(const engine::GameObject& object) {
  std::vector<engine::Handle<T>> found;
  for (T* each : object.GetComponentsInChildren<T>()) found.emplace_back(each);
  return found;
}

}  // namespace Quillary::UI
