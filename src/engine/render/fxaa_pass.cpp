/*
 * Draws a texture through the smoothing shader as one triangle, with no vertex data. The
 * constructor sets what stays fixed, and each draw sets the texel size and the GL state it needs.
 */
#include "engine/render/fxaa_pass.h"

#include "engine/render/frame_stats.h"
#include "engine/render/shaders.h"

namespace engine {

namespace {
constexpr GLsizei kFullScreenCorners = 3;
}  // namespace

FxaaPass::FxaaPass()
    : program_(
          gl::MakeProgram("edge smoothing", shaders::kFullScreenVertex, shaders::kFxaaFragment)),
      empty_(gl::MakeVertexArray()) {
  const GLuint program = program_.Get();
  texel_ = glGetUniformLocation(program, "u_texel");
  glUseProgram(program);
  // A program keeps its uniforms, so the texture unit is set just once; Draw binds the source to
  // that unit.
  glUniform1i(glGetUniformLocation(program, "u_source"), 0);
}

void FxaaPass::Draw(GLuint source, int width, int height, FrameStats& stats) {
  if (width <= 0 || height <= 0) return;
  glUseProgram(program_.Get());
  glUniform2f(texel_, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  // Lies at the middle depth, so that a hidden pixel fails the test; it writes no depth.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source);
  glBindVertexArray(empty_.Get());
  glDrawArrays(GL_TRIANGLES, 0, kFullScreenCorners);
  glBindVertexArray(0);
  // Depth writes go back on because the mask also governs clears: left off, a later depth clear
  // would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  ++stats.draw_calls;
  stats.triangles += 1;
}

}  // namespace engine
