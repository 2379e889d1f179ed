// A scene: a named set of root objects. The world keeps the loaded scenes and one scene of
// objects that survive scene changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
 public:
  Scene(World& world, std::string name, bool persistent);
  ~Scene();

  const std::string& Name() const { return name_; }
  bool Persistent() const { return persistent_; }
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

  // A new dormant root object of this scene.
  GameObject& CreateRoot(std::string name);

 private:
  friend class GameObject;
  friend class World;
  void Adopt(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> Release(GameObject& root);

  World& world_;
  std::string name_;
  bool persistent_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
