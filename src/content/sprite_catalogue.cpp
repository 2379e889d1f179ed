/*
 * Reads the picture list once, on first use, into a map from path to sprite, and answers lookups
 * from it. Files and Get share that map, so whichever runs first pays for the load, and nothing
 * changes it afterwards.
 */
#include "content/sprite_catalogue.h"

#include "engine/assets/data_node.h"
#include "engine/core/log.h"

#include <map>
#include <string>

namespace content {

namespace {

constexpr const char* kCatalogue = "data/sprites.json";

engine::Vec2 ReadVec2(const engine::DataNode& node) { return {node[0].Float(), node[1].Float()}; }

engine::Vec4 ReadBorder(const engine::DataNode& node) {
  return {node[0].Float(), node[1].Float(), node[2].Float(), node[3].Float()};
}

// The transparent std::less<> lets Get search with a string_view without building a string first.
std::map<std::string, engine::Sprite, std::less<>> Load() {
  std::map<std::string, engine::Sprite, std::less<>> sprites;
  const engine::DataNode root = engine::DataNode::Load(kCatalogue);
  for (const auto& [path, entry] : root.Object()) {
    // This key is no picture; kept, it would be handed out by Files as a path to read.
    if (path == "comment") continue;
    sprites[path] = {path, ReadVec2(entry["size"]), ReadBorder(entry["border"])};
  }
  return sprites;
}

const std::map<std::string, engine::Sprite, std::less<>>& Sprites() {
  static const auto sprites = Load();
  return sprites;
}

}  // namespace

std::vector<std::string> SpriteCatalogue::Files() {
  std::vector<std::string> files;
  for (const auto& [path, sprite] : Sprites()) files.push_back(path);
  return files;
}

engine::Sprite SpriteCatalogue::Get(std::string_view path) {
  const auto& sprites = Sprites();
  const auto found = sprites.find(path);
  if (found != sprites.end()) return found->second;
  engine::log::Warn("{} is not listed in {}", path, kCatalogue);
  return {std::string(path), {0, 0}, {0, 0, 0, 0}};
}

}  // namespace content
