// Puts one model into the world for drawing: instantiated at a place, posed by a clip at a time
// and by morph weights when asked, measured as it then stands, with a soft shadow under it.
#pragma once

#include "model_sheet/model_bounds.h"
#include "model_sheet/options.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
struct Model;
}  // namespace engine

namespace model_sheet {

struct StagedModel {
  std::shared_ptr<const engine::Model> model;
  engine::GameObject* root = nullptr;
  Box bounds;                         // in the world, as posed
  std::vector<std::string> warnings;  // a clip or morph the model lacks
};

struct Staging {
  engine::Vec3 place{0, 0, 0};
  bool shadow = true;
  std::string clip;  // empty: the rest pose
  float clip_seconds = 0;
  std::vector<Morph> morphs;
  std::vector<std::string> hide;  // name prefixes
  std::vector<std::string> show;  // names kept although a prefix hides them
};

// Throws engine::AssetError when the file cannot be read.
StagedModel StageModel(engine::World& world, const std::string& path, const Staging& staging);

}  // namespace model_sheet
