// A picture drawn into instead of the screen: a colour texture, with a depth buffer when the
// scene is drawn into it. The scene goes here first so its edges can be smoothed on the way to
// the screen, and a canvas view draws its camera into one to show it as a canvas item.
#pragma once

#include "engine/render/gl.h"

namespace engine {

class RenderTarget {
 public:
  explicit RenderTarget(bool with_depth) : with_depth_(with_depth) {}

  // Makes the target this many pixels (remade only when the size changes), and draws into it
  // from now on, over its whole area. False when the driver cannot make it.
  bool Bind(int width, int height);

  GLuint Texture() const { return color_.Get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void Make(int width, int height);

  bool with_depth_;
  int width_ = 0;
  int height_ = 0;
  bool complete_ = false;
  gl::Framebuffer framebuffer_;
  gl::Texture color_;
  gl::Renderbuffer depth_;
};

}  // namespace engine
