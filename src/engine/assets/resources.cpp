/*
 * Keeps one table, shared by the whole process, from path to builder. Instantiate looks a path up
 * and passes its builder to World::Spawn, which gets the new object's name and parent as well.
 */
#include "engine/assets/resources.h"

#include "engine/scene/world.h"

namespace engine {

std::map<std::string, Resources::Builder, std::less<>>& Resources::Entries() {
  static std::map<std::string, Builder, std::less<>> entries;
  return entries;
}

void Resources::Register(std::string path, Builder builder) {
  // Registering a path again replaces its earlier builder.
  Entries()[std::move(path)] = std::move(builder);
}

bool Resources::Has(std::string_view path) { return Entries().contains(path); }

GameObject* Resources::Instantiate(World& world, std::string_view path, GameObject* parent) {
  const auto found = Entries().find(path);
  if (found == Entries().end()) return nullptr;
  // "Levels/Level_12" gives the name "Level_12"; a path without a slash is used whole.
  const size_t slash = path.rfind('/');
  const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  return &world.Spawn(name, parent, found->second);
}

void Resources::Clear() { Entries().clear(); }

}  // namespace engine
