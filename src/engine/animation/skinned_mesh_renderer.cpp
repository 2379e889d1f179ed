#include "engine/animation/skinned_mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Below this the vertex has no weights at all (a vertex the file left unbound): it stays put.
constexpr float kUnboundWeight = 0.5f;
// A single bone carries the vertex alone from here on.
constexpr float kWholeWeight = 0.9999f;

Mat4 BlendJoints(const std::vector<Mat4>& joints, const glm::u16vec4& index, const Vec4& weight) {
  if (weight.x >= kWholeWeight) return joints[index.x];
  Mat4 blended = joints[index.x] * weight.x;
  if (weight.y > 0) blended += joints[index.y] * weight.y;
  if (weight.z > 0) blended += joints[index.z] * weight.z;
  if (weight.w > 0) blended += joints[index.w] * weight.w;
  return blended;
}

void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) {
    throw std::out_of_range("blend shape " + std::to_string(index) + " of " +
                            std::to_string(count));
  }
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Behaviour(other),
      part_(other.part_),
      bones_(other.bones_),
      inverse_binds_(other.inverse_binds_),
      skinned_(other.skinned_),
      morph_weights_(other.morph_weights_),
      posed_(other.posed_ ? std::make_shared<Mesh>(*other.posed_) : nullptr),
      joint_matrices_(other.joint_matrices_) {
  mesh = posed_;
}

void SkinnedMeshRenderer::SetSource(std::shared_ptr<const MeshPart> part,
                                    std::vector<Handle<GameObject>> bones,
                                    std::vector<Mat4> inverse_binds) {
  if (!part || !part->mesh) throw std::invalid_argument("a skinned mesh needs a mesh");
  skinned_ = part->Skinned() && !bones.empty();
  if (skinned_) {
    inverse_binds.resize(bones.size(), Mat4(1));
    std::uint16_t highest = 0;
    for (const glm::u16vec4& joint : part->joints) {
      highest = std::max({highest, joint.x, joint.y, joint.z, joint.w});
    }
    if (highest >= bones.size()) {
      throw std::invalid_argument("a skinned mesh names joint " + std::to_string(highest) +
                                  " but has " + std::to_string(bones.size()) + " bones");
    }
  }
  part_ = std::move(part);
  bones_ = std::move(bones);
  inverse_binds_ = std::move(inverse_binds);
  morph_weights_ = part_->morph_defaults;
  morph_weights_.resize(part_->morph_names.size(), 0.0f);
  posed_ = std::make_shared<Mesh>(*part_->mesh);
  mesh = posed_;
  joint_matrices_.assign(bones_.size(), Mat4(1));
  posed_once_ = false;
}

// ---------------------------------------------------------------- morph weights

const std::string& SkinnedMeshRenderer::BlendShapeName(int index) const {
  CheckIndex(index, BlendShapeCount());
  return part_->morph_names[static_cast<size_t>(index)];
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
  if (!part_) return -1;
  const auto& names = part_->morph_names;
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  CheckIndex(index, BlendShapeCount());
  morph_weights_[static_cast<size_t>(index)] = std::clamp(weight, 0.0f, 1.0f);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
  if (name.empty()) return;
  const int index = BlendShapeIndex(name);
  if (index < 0) {
    log::Error("{}: no blend shape named '{}'", Owner().Path(), name);
    return;
  }
  SetBlendShapeWeight(index, weight);
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
  CheckIndex(index, BlendShapeCount());
  return morph_weights_[static_cast<size_t>(index)];
}

float SkinnedMeshRenderer::BlendShapeWeight(std::string_view name) const {
  const int index = BlendShapeIndex(name);
  if (index < 0) {
    if (!name.empty()) log::Error("{}: no blend shape named '{}'", Owner().Path(), name);
    return 0;
  }
  return morph_weights_[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetAnimatedWeights(const float* weights, int count) {
  const size_t used = std::min(morph_weights_.size(), static_cast<size_t>(std::max(count, 0)));
  std::copy(weights, weights + used, morph_weights_.begin());
}

// ---------------------------------------------------------------- texture

const std::string& SkinnedMeshRenderer::Texture() const {
  static const std::string kNone;
  return posed_ ? posed_->texture : kNone;
}

void SkinnedMeshRenderer::SetTexture(std::string path) {
  if (!posed_ || posed_->texture == path) return;
  // A new mesh, so the renderer builds it with the new texture; the old copy goes with its GPU
  // buffers.
  auto changed = std::make_shared<Mesh>(*posed_);
  changed->texture = std::move(path);
  posed_ = std::move(changed);
  mesh = posed_;
}

// ---------------------------------------------------------------- posing

void SkinnedMeshRenderer::UpdatePose() {
  if (!part_ || !posed_ || !PoseChanged()) return;
  const Mesh& rest = *part_->mesh;
  if (Morph()) {
    Skin(morphed_positions_, morphed_normals_);
  } else {
    Skin(rest.positions, rest.normals);
  }
  ++posed_->revision;
}

bool SkinnedMeshRenderer::PoseChanged() {
  bool changed = !posed_once_ || morph_weights_ != posed_weights_;
  if (skinned_) {
    // Into the renderer's own space: it draws the posed mesh at its transform.
    const Mat4 to_local = glm::inverse(GetTransform().LocalToWorld());
    for (size_t i = 0; i < bones_.size(); ++i) {
      const GameObject* bone = bones_[i].TryGet();
      if (!bone) continue;  // a destroyed bone keeps its last place
      const Mat4 joint = to_local * bone->GetTransform().LocalToWorld() * inverse_binds_[i];
      if (joint != joint_matrices_[i]) changed = true;
      joint_matrices_[i] = joint;
    }
  }
  posed_weights_ = morph_weights_;
  posed_once_ = true;
  return changed;
}

bool SkinnedMeshRenderer::Morph() {
  const size_t targets = std::min(part_->morphs.size(), morph_weights_.size());
  const bool any = std::any_of(morph_weights_.begin(), morph_weights_.begin() + targets,
                               [](float weight) { return weight != 0; });
  if (!any) return false;
  const Mesh& rest = *part_->mesh;
  morphed_positions_ = rest.positions;
  morphed_normals_ = rest.normals;
  for (size_t target = 0; target < targets; ++target) {
    const float weight = morph_weights_[target];
    if (weight == 0) continue;
    const MorphTarget& morph = part_->morphs[target];
    for (size_t i = 0; i < morph.vertices.size(); ++i) {
      morphed_positions_[morph.vertices[i]] += morph.positions[i] * weight;
    }
    for (size_t i = 0; i < morph.normals.size(); ++i) {
      morphed_normals_[morph.vertices[i]] += morph.normals[i] * weight;
    }
  }
  return true;
}

void SkinnedMeshRenderer::Skin(const std::vector<Vec3>& positions_in,
                               const std::vector<Vec3>& normals_in) {
  std::vector<Vec3>& positions = posed_->positions;
  std::vector<Vec3>& normals = posed_->normals;
  const size_t count = positions_in.size();
  if (!skinned_) {
    positions = positions_in;
    for (size_t v = 0; v < count; ++v) normals[v] = glm::normalize(normals_in[v]);
    return;
  }
  const auto& joints = part_->joints;
  const auto& weights = part_->weights;
  for (size_t v = 0; v < count; ++v) {
    const Vec4& weight = weights[v];
    if (weight.x + weight.y + weight.z + weight.w < kUnboundWeight) {
      positions[v] = positions_in[v];
      normals[v] = normals_in[v];
      continue;
    }
    const Mat4 joint = BlendJoints(joint_matrices_, joints[v], weight);
    positions[v] = Vec3(joint * Vec4(positions_in[v], 1));
    normals[v] = glm::normalize(glm::mat3(joint) * normals_in[v]);
  }
}

void SkinnedMeshRenderer::OnCloned(const CloneMap& map) {
  for (Handle<GameObject>& bone : bones_) map.Remap(bone);
}

}  // namespace engine
