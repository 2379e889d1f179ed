/*
 * Deforms a mesh part in two stages: morph targets reshape the vertices, then joints bend them.
 * SetSource checks and stores the part, starting from a rest mesh that renderers share. Setters
 * only change weights; UpdatePose compares them and the bones with what was last used, morphs if
 * needed and marks the posed copy stale. PosedMesh then bends the vertices on the CPU when asked,
 * while JointMatrices hands out the matrices themselves, so UpdatePose has to run before either is
 * read.
 */
#include "engine/animation/skinned_mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Below this the vertex has no weights at all (a vertex the file left unbound): it stays put.
constexpr float kUnboundWeight = 0.5f;
// A single bone carries the vertex alone from here on.
constexpr float kWholeWeight = 0.9999f;

Mat4 BlendJoints(const std::vector<Mat4>& joints, const glm::u16vec4& index, const Vec4& weight) {
  // Looks at the first weight only, so a vertex carried whole by another of its joints takes the
  // sum below, with the same result.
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

// The rest shape of a part as drawn, shared by every renderer of that part (each of the cast
// stands in several scenes) until one morphs or retextures it: one copy on the CPU and one on
// the GPU, not one an instance. Main thread only, as components are.
std::shared_ptr<Mesh> SharedDrawn(const std::shared_ptr<const MeshPart>& part, bool skinned) {
  // Both pointers are weak, so the table itself keeps no part or mesh alive.
  struct Shared {
    std::weak_ptr<const MeshPart> part;  // a new part may come to live at a dead one's address
    std::weak_ptr<Mesh> drawn;
  };
  // The flag is part of the key because a skinned copy carries joints and weights that an
  // unskinned one of the same part lacks.
  static std::map<std::pair<const MeshPart*, bool>, Shared> shared;
  Shared& slot = shared[{part.get(), skinned}];
  if (auto drawn = slot.drawn.lock(); drawn && slot.part.lock() == part) return drawn;
  // This also removes the slot just looked up, whose mesh is missing or expired, or may do so. The
  // reference to it must not be used from here on, hence the fresh lookup when storing.
  std::erase_if(shared, [](const auto& entry) { return entry.second.drawn.expired(); });
  auto drawn = std::make_shared<Mesh>(*part->mesh);
  if (skinned) {
    drawn->joints = part->joints;
    drawn->weights = part->weights;
  }
  // A face's shape is sent again as its feelings change: the renderer keeps it where that is
  // cheap.
  if (!part->morphs.empty()) ++drawn->revision;
  shared[{part.get(), skinned}] = {part, drawn};
  return drawn;
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Behaviour(other),
      part_(other.part_),
      bones_(other.bones_),
      inverse_binds_(other.inverse_binds_),
      skinned_(other.skinned_),
      morph_weights_(other.morph_weights_),
      drawn_(other.drawn_),
      drawn_weights_(other.drawn_weights_),
      joint_matrices_(other.joint_matrices_) {
  mesh = drawn_;
}

void SkinnedMeshRenderer::SetSource(std::shared_ptr<const MeshPart> part,
                                    std::vector<Handle<GameObject>> bones,
                                    std::vector<Mat4> inverse_binds) {
  if (!part || !part->mesh) throw std::invalid_argument("a skinned mesh needs a mesh");
  // A part with joints but no bones is drawn unbent.
  skinned_ = part->Skinned() && !bones.empty();
  if (skinned_) {
    // Missing matrices become the identity and surplus ones are dropped, so that each bone has
    // one.
    inverse_binds.resize(bones.size(), Mat4(1));
    std::uint16_t highest = 0;
    for (const glm::u16vec4& joint : part->joints) {
      highest = std::max({highest, joint.x, joint.y, joint.z, joint.w});
    }
    // Posing uses these indices unchecked. With 20 bones the highest allowed is 19. All four
    // joints of a vertex count, even those of zero weight.
    if (highest >= bones.size()) {
      throw std::invalid_argument("a skinned mesh names joint " + std::to_string(highest) +
                                  " but has " + std::to_string(bones.size()) + " bones");
    }
  }
  part_ = std::move(part);
  bones_ = std::move(bones);
  inverse_binds_ = std::move(inverse_binds);
  morph_weights_ = part_->morph_defaults;
  // One weight a name: shapes without a default start at 0.
  morph_weights_.resize(part_->morph_names.size(), 0.0f);
  drawn_ = SharedDrawn(part_, skinned_);
  drawn_is_own_ = false;
  mesh = drawn_;
  // The shared mesh has the rest shape, which is all weights at zero. Defaults other than zero
  // therefore differ from these, and the first UpdatePose applies them.
  drawn_weights_.assign(morph_weights_.size(), 0.0f);
  joint_matrices_.assign(bones_.size(), Mat4(1));
  posed_.reset();
  posed_stale_ = true;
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

// Clamps, so 1.4 is stored as 1. An index out of range throws, whereas an unknown name in the
// overload below is only logged.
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

// Copies without clamping. With 3 weights for 5 shapes the last two keep their values; surplus
// weights are ignored and a negative count copies nothing.
void SkinnedMeshRenderer::SetAnimatedWeights(const float* weights, int count) {
  const size_t used = std::min(morph_weights_.size(), static_cast<size_t>(std::max(count, 0)));
  std::copy(weights, weights + used, morph_weights_.begin());
}

// ---------------------------------------------------------------- texture

const std::string& SkinnedMeshRenderer::Texture() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  return drawn_ ? drawn_->texture : kNone;
}

void SkinnedMeshRenderer::SetTexture(std::string path) {
  if (!drawn_ || drawn_->texture == path) return;
  // A new mesh, so the renderer builds it with the new texture; the old copy goes with its GPU
  // buffers once no copy of this renderer draws it.
  auto changed = std::make_shared<Mesh>(*drawn_);
  changed->texture = std::move(path);
  drawn_ = std::move(changed);
  drawn_is_own_ = true;
  mesh = drawn_;
  // The posed copy still carries the old texture, so it is dropped and rebuilt on demand.
  posed_.reset();
  posed_stale_ = true;
}

// ---------------------------------------------------------------- posing

void SkinnedMeshRenderer::UpdatePose() {
  if (!part_ || !drawn_) return;
  if (skinned_ && UpdateJoints()) posed_stale_ = true;
  // Compared with the weights the mesh was last shaped by, so a face that holds still costs no
  // morphing.
  if (morph_weights_ != drawn_weights_) {
    Morph();
    posed_stale_ = true;
  }
}

// A view of the member and not a copy: a later UpdatePose changes what it shows.
std::span<const Mat4> SkinnedMeshRenderer::JointMatrices() const {
  if (!skinned_) return {};
  return joint_matrices_;
}

bool SkinnedMeshRenderer::UpdateJoints() {
  bool changed = false;
  // Into the renderer's own space: the mesh pass draws the bent mesh at its transform.
  const Mat4 to_local = glm::inverse(GetTransform().LocalToWorld());
  for (size_t i = 0; i < bones_.size(); ++i) {
    const GameObject* bone = bones_[i].TryGet();
    if (!bone) continue;  // a destroyed bone keeps its last place
    // Read from the right: from the mesh's rest space into the bone's, out to the world by the
    // bone's present place, then into the renderer's space.
    const Mat4 joint = to_local * bone->GetTransform().LocalToWorld() * inverse_binds_[i];
    if (joint != joint_matrices_[i]) changed = true;
    joint_matrices_[i] = joint;
  }
  return changed;
}

// Copies the mesh before its first change, because other renderers may be drawing the shared one.
Mesh& SkinnedMeshRenderer::OwnDrawn() {
  if (!drawn_is_own_) {
    drawn_ = std::make_shared<Mesh>(*drawn_);
    drawn_is_own_ = true;
    mesh = drawn_;
  }
  return *drawn_;
}

void SkinnedMeshRenderer::Morph() {
  Mesh& drawn = OwnDrawn();
  const Mesh& rest = *part_->mesh;
  // Starts from the rest shape each time, or offsets would pile up. With rest 1.0 and offset 0.4,
  // weight 0.5 gives 1.2, and weight 0.25 after it gives 1.1 rather than 1.3.
  drawn.positions = rest.positions;
  drawn.normals = rest.normals;
  const size_t targets = std::min(part_->morphs.size(), morph_weights_.size());
  for (size_t target = 0; target < targets; ++target) {
    const float weight = morph_weights_[target];
    if (weight == 0) continue;
    const MorphTarget& morph = part_->morphs[target];
    for (size_t i = 0; i < morph.vertices.size(); ++i) {
      drawn.positions[morph.vertices[i]] += morph.positions[i] * weight;
    }
    // A loop of its own, since a target may move positions and have no normals.
    for (size_t i = 0; i < morph.normals.size(); ++i) {
      drawn.normals[morph.vertices[i]] += morph.normals[i] * weight;
    }
  }
  // Marks the changed shape for the renderer, as the mesh object itself stays the same.
  ++drawn.revision;
  drawn_weights_ = morph_weights_;
}

const Mesh& SkinnedMeshRenderer::PosedMesh() const {
  static const Mesh kNone;
  if (!drawn_) return kNone;
  // The full copy is made once; later calls refresh only positions and normals.
  if (!posed_) {
    posed_ = std::make_unique<Mesh>(*drawn_);
    posed_stale_ = true;
  }
  if (!posed_stale_) return *posed_;
  const Mesh& drawn = *drawn_;
  std::vector<Vec3>& positions = posed_->positions;
  std::vector<Vec3>& normals = posed_->normals;
  const size_t count = drawn.positions.size();
  for (size_t v = 0; v < count; ++v) {
    // An unskinned part gets zero weights, which sends every vertex through the unbound branch:
    // morphed but not bent.
    const Vec4 weight = skinned_ ? drawn.weights[v] : Vec4(0);
    if (weight.x + weight.y + weight.z + weight.w < kUnboundWeight) {
      positions[v] = drawn.positions[v];
      normals[v] = glm::normalize(drawn.normals[v]);
      continue;
    }
    const Mat4 joint = BlendJoints(joint_matrices_, drawn.joints[v], weight);
    positions[v] = Vec3(joint * Vec4(drawn.positions[v], 1));
    // The 3 by 3 part leaves out translation, which must not shift a direction. Morphing and
    // blended matrices change a normal's length, so it is made unit length again.
    normals[v] = glm::normalize(glm::mat3(joint) * drawn.normals[v]);
  }
  posed_stale_ = false;
  return *posed_;
}

// A copied renderer still holds the bones of its source; the map turns them to their counterparts
// in the clone.
void SkinnedMeshRenderer::OnCloned(const CloneMap& map) {
  for (Handle<GameObject>& bone : bones_) map.Remap(bone);
}

}  // namespace engine
