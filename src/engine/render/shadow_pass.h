// Draws the blob shadows a view sees, after the opaque meshes and before anything translucent:
// each a soft disc lying on its ground, hidden where a mesh stands in front of it, all in one
// draw.
#pragma once

#include "engine/render/effect_vertices.h"
#include "engine/render/gl.h"

namespace engine {

struct FrameStats;
struct SceneView;

class ShadowPass {
 public:
  ShadowPass();

  void Draw(const SceneView& view, FrameStats& stats);

 private:
  gl::Program program_;
  GLint view_projection_ = -1;
  EffectVertices batch_;
};

}  // namespace engine
