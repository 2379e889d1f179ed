// Draws the frame's debug lines over a view's scene, in one draw.
#pragma once

#include "engine/render/effect_vertices.h"
#include "engine/render/gl.h"

namespace engine {

struct FrameStats;
struct SceneView;

class LinePass {
 public:
  LinePass();

  void Draw(const SceneView& view, FrameStats& stats);

 private:
  gl::Program program_;
  GLint view_projection_ = -1;
  EffectVertices batch_;
};

}  // namespace engine
