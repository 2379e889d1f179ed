// A picture drawn into instead of the screen: a colour texture, with a depth buffer when the
// scene is drawn into it. The scene goes here first so its edges can be smoothed on the way to
// the screen, and a canvas view draws its camera into one to show it as a canvas item. A picture
// that is shown again later with its depth (a still layer) keeps the depth in a texture.
#pragma once

#include "engine/render/gl.h"

namespace engine {

class RenderTarget {
 public:
  enum class Depth { kNone, kBuffer, kTexture };

  explicit RenderTarget(Depth depth) : depth_kind_(depth) {}

  // Makes the target this many pixels (remade only when the size changes), and draws into it
  // from now on, over its whole area. False when the driver cannot make it.
  bool Bind(int width, int height);

  GLuint Texture() const { return color_.Get(); }
  // The depth as a texture, read unfiltered (Depth::kTexture only; else 0).
  GLuint DepthTexture() const { return depth_texture_.Get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void Make(int width, int height);
  void AttachDepth(int width, int height);

  Depth depth_kind_;
  int width_ = 0;
  int height_ = 0;
  bool complete_ = false;
  gl::Framebuffer framebuffer_;
  gl::Texture color_;
  gl::Renderbuffer depth_;
  gl::Texture depth_texture_;
};

}  // namespace engine
