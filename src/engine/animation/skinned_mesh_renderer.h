// Draws a mesh that a skeleton bends and morph targets reshape. The bones bend it on the GPU:
// the mesh carries its joints and weights, sent once, and before each draw this renderer hands
// the mesh pass the bones' matrices. Morph targets stay on the CPU: when their weights change,
// the weighted offsets are added to the rest shape and only its positions and normals are sent
// again. Nothing is computed, sent or drawn for a renderer that is hidden or not seen. A face's
// feelings are its morph targets, set by name here or driven by clips.
#pragma once

#include "engine/animation/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/handle.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class SkinnedMeshRenderer : public Behaviour<SkinnedMeshRenderer, MeshRenderer> {
 public:
  SkinnedMeshRenderer() = default;
  // A copy shares the drawn mesh until its morphs move, and is bent by its own bones. So do all
  // renderers of one part.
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

  // Takes the bones' places and the morph weights as they are now: the joint matrices the GPU
  // bends the mesh by, and the morphed rest shape if a weight changed. The renderer calls it
  // before drawing; others may, before reading PosedMesh.
  void UpdatePose();
  // The mesh as the last UpdatePose left it, bent on the CPU here, on request only: for tools
  // and tests that read the posed vertices (drawing does not use it).
  const Mesh& PosedMesh() const;

  void BeforeDraw() override { UpdatePose(); }
  std::span<const Mat4> JointMatrices() const override;
  void OnCloned(const CloneMap& map) override;

 private:
  // True when a bone moved since the last call.
  bool UpdateJoints();
  // Sets the drawn mesh's positions and normals to the rest shape plus the weighted morphs.
  void Morph();
  // The drawn mesh, made this renderer's own first if a copy shares it.
  Mesh& OwnDrawn();

  std::shared_ptr<const MeshPart> part_;
  std::vector<Handle<GameObject>> bones_;
  std::vector<Mat4> inverse_binds_;
  bool skinned_ = false;
  std::vector<float> morph_weights_;
  // The rest shape with its morphs applied, and the skin's joints and weights: what is drawn.
  std::shared_ptr<Mesh> drawn_;
  bool drawn_is_own_ = false;
  std::vector<float> drawn_weights_;  // the morph weights the drawn mesh shows
  // Each bone's place and rest: bone to world, times the inverse bind, in this renderer's
  // space.
  std::vector<Mat4> joint_matrices_;
  // The CPU-bent copy that PosedMesh makes; stale once the pose moves.
  mutable std::unique_ptr<Mesh> posed_;
  mutable bool posed_stale_ = true;
};

}  // namespace engine
