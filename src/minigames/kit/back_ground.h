// Scrolls the texture of an authored background upward at `speed` texture units a second, on
// scaled time. The background's renderer is given a mesh of its own before the first frame,
// so that shifting its texture coordinates moves no other object that shares the mesh.
#pragma once

#include "engine/math/types.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <memory>
#include <vector>

class BackGround : public engine::Behaviour<BackGround> {
 public:
  float speed = 0.05f;
  // The renderer's own mesh, as it is drawn now.
  std::shared_ptr<const engine::Mesh> material;
  engine::Vec2 offset{0, 0};  // the scroll a second

  void Start() override;
  void Update() override;

  // How far the texture has scrolled, within one repeat of it.
  engine::Vec2 MainTextureOffset() const { return mainTextureOffset_; }

 private:
  engine::Handle<engine::MeshRenderer> renderer_;
  std::vector<engine::Vec2> restingUvs_;
  engine::Vec2 mainTextureOffset_{0, 0};
};
