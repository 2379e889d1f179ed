// Smooths the stair-steps along the edges of a drawn scene on its way to the screen (or to a
// canvas view): one full-viewport pass that blends each edge pixel along the edge. Cheap enough
// for a software renderer, where sampling many times a pixel is not.
#pragma once

#include "engine/render/gl.h"

namespace engine {

struct FrameStats;

class FxaaPass {
 public:
  FxaaPass();

  // Draws the source texture, `width` x `height` pixels, smoothed over the current viewport,
  // replacing what is there, except where the target's depth is nearer than its middle: what
  // the canvas hides (see Renderer's HideFromScene).
  void Draw(GLuint source, int width, int height, FrameStats& stats);

 private:
  gl::Program program_;
  GLint texel_ = -1;
  gl::VertexArray empty_;  // the triangle's corners come from the vertex index
};

}  // namespace engine
