// Component look-ups that reuse one shared list instead of making a new one per call, for code
// that looks up often. Main thread only: the list is not locked.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <typeindex>
#include <typeinfo>
#include <vector>

class SceneObjectExtension {
 public:
  SceneObjectExtension() = delete;

  // The first component on `go` of exactly that class, or none.
  static engine::Component* GetComponentNoAlloc(const engine::GameObject& go,
                                                const std::type_info& componentType) {
    std::vector<engine::Component*>& cache = ComponentCache();
    for (const auto& owned : go.Components()) {
      const engine::Component& component = *owned;
      if (std::type_index(typeid(component)) == std::type_index(componentType)) {
        cache.push_back(owned.get());
      }
    }
    engine::Component* first = cache.empty() ? nullptr : cache.front();
    cache.clear();
    return first;
  }

  template <class T>
  static T* GetComponentNoAlloc(const engine::GameObject& go) {
    return dynamic_cast<T*>(GetComponentNoAlloc(go, typeid(T)));
  }

 private:
  // Made at first use and emptied after each look-up, so it keeps its room between them.
  static std::vector<engine::Component*>& ComponentCache() {
    static std::vector<engine::Component*> m_ComponentCache;
    return m_ComponentCache;
  }
};
