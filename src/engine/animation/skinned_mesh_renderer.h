// Draws a mesh that a skeleton bends and morph targets reshape: before each draw it poses its own
// copy of the rest mesh on the CPU (morphs first, then the bones' matrices blended by the
// vertex weights) and hands that to the renderer, which sends only the new positions and
// normals. Nothing is posed while the pose is unchanged or the renderer is not drawn. A face's
// feelings are its morph targets, set by name here or driven by clips.
#pragma once

#include "engine/animation/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class SkinnedMeshRenderer : public Behaviour<SkinnedMeshRenderer, MeshRenderer> {
 public:
  SkinnedMeshRenderer() = default;
  // A copy poses a mesh of its own.
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

  // What to deform, and by which bones: one a joint of the part's skin, with its inverse bind
  // matrix. Without bones the part only morphs. Throws std::invalid_argument when the part's
  // vertices name more joints than there are bones.
  void SetSource(std::shared_ptr<const MeshPart> part, std::vector<Handle<GameObject>> bones = {},
                 std::vector<Mat4> inverse_binds = {});
  const std::shared_ptr<const MeshPart>& Part() const { return part_; }
  const std::vector<Handle<GameObject>>& Bones() const { return bones_; }

  // --- morph targets ("blend shapes"), weighted 0 to 1
  int BlendShapeCount() const { return static_cast<int>(morph_weights_.size()); }
  const std::string& BlendShapeName(int index) const;
  // -1 when there is none of that name.
  int BlendShapeIndex(std::string_view name) const;
  // Clamped to 0..1. An index out of range throws; an unknown name is a logged error. An
  // animator whose clips drive this renderer's weights sets them all, each frame.
  void SetBlendShapeWeight(int index, float weight);
  void SetBlendShapeWeight(std::string_view name, float weight);
  float BlendShapeWeight(int index) const;
  float BlendShapeWeight(std::string_view name) const;
  // As a clip sets them: the first `count` weights, unclamped.
  void SetAnimatedWeights(const float* weights, int count);

  // The texture (an asset path) multiplied into the colours; the look of a skin.
  const std::string& Texture() const;
  void SetTexture(std::string path);

  // Poses the drawn mesh now, if the bones or weights moved since it was last posed. The
  // renderer calls it before drawing; others may, to read the posed vertices.
  void UpdatePose();
  const Mesh& PosedMesh() const { return *posed_; }

  void BeforeDraw() override { UpdatePose(); }
  void OnCloned(const CloneMap& map) override;

 private:
  bool PoseChanged();
  // Applies the weighted morph targets to the rest shape; false when none has weight.
  bool Morph();
  void Skin(const std::vector<Vec3>& positions_in, const std::vector<Vec3>& normals_in);

  std::shared_ptr<const MeshPart> part_;
  std::vector<Handle<GameObject>> bones_;
  std::vector<Mat4> inverse_binds_;
  bool skinned_ = false;
  std::vector<float> morph_weights_;
  std::shared_ptr<Mesh> posed_;
  // What the posed mesh was made from, to tell when it must be made again.
  std::vector<Mat4> joint_matrices_;
  std::vector<float> posed_weights_;
  bool posed_once_ = false;
  // The rest shape with the morphs applied, before the bones move it.
  std::vector<Vec3> morphed_positions_;
  std::vector<Vec3> morphed_normals_;
};

}  // namespace engine
