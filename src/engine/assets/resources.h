// Objects the game asks for by path, as a shipped app keeps them among its resources:
// "Levels/Level_12". Content registers how each is built; asking makes a fresh woken copy.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class World;

class Resources {
 public:
  // Wires a new dormant object into what the path names.
  using Builder = std::function<void(GameObject& root)>;

  static void Register(std::string path, Builder builder);
  static bool Has(std::string_view path);
  // A new object built from what the path holds, under the parent and woken; nullptr when the
  // path holds nothing.
  static GameObject* Instantiate(World& world, std::string_view path, GameObject* parent);
  static void Clear();

 private:
  static std::map<std::string, Builder, std::less<>>& Entries();
};

}  // namespace engine
