// Draws a mesh at its object's transform, for every camera whose culling mask holds the
// object's layer. The renderer uploads the mesh on first sight and keeps its GPU copy for as
// long as the mesh lives; meshes are shared and keep their shape once drawn, but for one whose
// revision rises (see Mesh::revision).
#pragma once

#include "engine/math/types.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  std::shared_ptr<const Mesh> mesh;
  Color tint{1, 1, 1, 1};  // multiplies the vertex colours; an sRGB colour as the game writes it
  bool visible = true;

  void OnEnable() override;
  void OnDisable() override;
  // Called by the renderer before it draws this renderer for a camera: a renderer whose mesh
  // follows a pose brings it up to date here, so nothing unseen is deformed.
  virtual void BeforeDraw() {}
  // The matrices that bend a mesh carrying joints and weights, in this renderer's own space,
  // one a joint the mesh names; none: the mesh is drawn as it is.
  virtual std::span<const Mat4> JointMatrices() const { return {}; }

  // Every enabled renderer, in the order they were enabled.
  static const std::vector<MeshRenderer*>& AllEnabled();
};

}  // namespace engine
