// Puts one model into the world for drawing: instantiated at a place, some of its nodes hidden,
// posed by a clip at a time and by morph weights, its textures swapped when asked, measured as
// it then stands, with a soft shadow under it.
#pragma once

#include "engine/animation/mesh_bounds.h"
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
  engine::Bounds bounds;              // in the world, as posed
  engine::Bounds framed;              // what the cell is framed on: the bounds, or a node's
  std::vector<std::string> warnings;  // a clip, morph or node the model lacks
};

struct Staging {
  engine::Vec3 place{0, 0, 0};
  bool shadow = true;
  Look look;
};

// Throws engine::AssetError when the file cannot be read.
StagedModel StageModel(engine::World& world, const std::string& path, const Staging& staging);

}  // namespace model_sheet
