/*
 * Keeps a framebuffer with its colour texture and optional depth, and rebuilds it when the
 * requested size changes. Bind is the entry: it calls Make if needed, which builds the colour,
 * attaches the depth through AttachDepth and records whether the driver accepts the result, then
 * aims drawing at the target.
 */
#include "engine/render/render_target.h"

#include "engine/core/log.h"

namespace engine {

namespace {

void SetSampling(GLint filter) {
  // The default minifying filter reads mip levels, and with only level 0 given the texture would
  // be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void RenderTarget::Make(int width, int height) {
  framebuffer_.Reset();
  depth_.Reset();
  depth_texture_.Reset();
  width_ = width;
  height_ = height;
  GLuint name = 0;
  glGenTextures(1, &name);
  color_ = gl::Texture(name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SetSampling(GL_LINEAR);
  glGenFramebuffers(1, &name);
  framebuffer_ = gl::Framebuffer(name);
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Get(), 0);
  // Needs the new framebuffer still bound, as the attachment goes to whichever one is bound.
  AttachDepth(width, height);
  complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!complete_) log::Error("A {} x {} picture to draw into cannot be made", width, height);
}

void RenderTarget::AttachDepth(int width, int height) {
  GLuint name = 0;
  switch (depth_kind_) {
    case Depth::kNone:
      return;
    case Depth::kBuffer:
      glGenRenderbuffers(1, &name);
      depth_ = gl::Renderbuffer(name);
      glBindRenderbuffer(GL_RENDERBUFFER, name);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, name);
      return;
    case Depth::kTexture:
      glGenTextures(1, &name);
      depth_texture_ = gl::Texture(name);
      glBindTexture(GL_TEXTURE_2D, name);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                   GL_UNSIGNED_INT, nullptr);
      // Depth cannot be filtered: a depth texture with a filter would read as incomplete.
      SetSampling(GL_NEAREST);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, name, 0);
      return;
  }
}

bool RenderTarget::Bind(int width, int height) {
  // An empty size leaves the current framebuffer, viewport and scissor as they were.
  if (width <= 0 || height <= 0) return false;
  // A size the driver refused is remembered too, so asking for it again returns false without
  // another attempt or log line.
  if (width != width_ || height != height_ || framebuffer_.Get() == 0) Make(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
  glViewport(0, 0, width, height);
  glScissor(0, 0, width, height);
  return complete_;
}

}  // namespace engine
