/*
 * Holds the root objects of a scene and passes their ownership in and out. Adopt and Release keep
 * the root list and the object's scene pointer in step.
 */
#include "engine/scene/scene.h"

#include "engine/scene/game_object.h"

#include <algorithm>

namespace engine {

Scene::Scene(World& world, std::string name, bool persistent)
    : world_(world), name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() = default;

GameObject& Scene::CreateRoot(std::string name) {
  auto root = std::make_unique<GameObject>(world_, std::move(name));
  GameObject& made = *root;
  Adopt(std::move(root));
  return made;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
  root->scene_ = this;
  root->parent_ = nullptr;
  roots_.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& root) {
  // The root must be in this scene's list: the search result is used as found.
  const auto found = std::find_if(roots_.begin(), roots_.end(),
                                  [&root](const auto& held) { return held.get() == &root; });
  // Moved out first, since erasing the entry would destroy the object.
  std::unique_ptr<GameObject> released = std::move(*found);
  roots_.erase(found);
  released->scene_ = nullptr;
  return released;
}

}  // namespace engine
