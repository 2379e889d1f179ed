// A model as loaded from a file, in the engine's space: its node tree (names kept, for the places
// of a set are named nodes), its meshes, skins and clips. It is immutable and shared; scene
// objects are made from it by InstantiateModel.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/math/types.h"
#include "engine/render/mesh.h"

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What one morph target moves: only the vertices it touches, with their offsets.
struct MorphTarget {
  std::vector<std::uint32_t> vertices;
  std::vector<Vec3> positions;  // one a listed vertex
  std::vector<Vec3> normals;    // one a listed vertex, or none
};

// One drawable piece of a model's mesh (its primitives that share a texture), with what deforms
// it: per-vertex joints and weights for a skin, and the mesh's morph targets.
struct MeshPart {
  std::shared_ptr<const Mesh> mesh;  // the rest pose
  std::vector<glm::u16vec4> joints;  // four a vertex, into the skin's joints; none: not skinned
  std::vector<Vec4> weights;         // four a vertex, summing to 1
  std::vector<std::string> morph_names;
  std::vector<MorphTarget> morphs;    // one a name
  std::vector<float> morph_defaults;  // one a name

  bool Skinned() const { return !joints.empty(); }
};

struct ModelMesh {
  std::string name;
  std::vector<std::shared_ptr<const MeshPart>> parts;
};

struct ModelSkin {
  std::vector<int> joints;          // node indices
  std::vector<Mat4> inverse_binds;  // one a joint
};

struct ModelNode {
  std::string name;
  std::vector<int> children;
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
  int mesh = -1;
  int skin = -1;
  std::vector<float> morph_weights;  // the node's own, over its mesh's defaults; none: those
};

struct Model {
  std::string source;  // the asset path it was read from
  std::string name;    // the file's name without its ending
  std::vector<ModelNode> nodes;
  std::vector<int> roots;  // the nodes of its scene
  std::vector<ModelMesh> meshes;
  std::vector<ModelSkin> skins;
  std::vector<std::shared_ptr<const AnimationClip>> clips;

  // By name; null or -1 when there is none.
  std::shared_ptr<const AnimationClip> Clip(std::string_view name) const;
  int FindNode(std::string_view name) const;
};

}  // namespace engine
