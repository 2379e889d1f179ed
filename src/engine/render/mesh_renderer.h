// Draws a mesh at its object's transform, for every camera whose culling mask holds the
// object's layer. The renderer uploads the mesh on first sight and keeps its GPU copy for as
// long as the mesh lives; meshes are shared and never change once drawn.
#pragma once

#include "engine/math/types.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {

class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  std::shared_ptr<const Mesh> mesh;
  Color tint{1, 1, 1, 1};  // multiplies the vertex colours; an sRGB colour as the game writes it
  bool visible = true;

  void OnEnable() override;
  void OnDisable() override;

  // Every enabled renderer, in the order they were enabled.
  static const std::vector<MeshRenderer*>& AllEnabled();
};

}  // namespace engine
