/*
 * Holds one view's still picture and copies it over the viewport. Settled runs first, since
 * BeginDrawing takes its rect and background from the view noted there; Shows then tells whether
 * the picture can be reused or must be begun again.
 */
#include "engine/render/still_layer.h"

#include "engine/render/frame_stats.h"
#include "engine/render/shaders.h"

#include <utility>

namespace engine {

namespace {
constexpr GLsizei kFullScreenCorners = 3;
constexpr GLint kColorUnit = 0;
constexpr GLint kDepthUnit = 1;
}  // namespace

bool StillLayer::Settled(const View& view, long long frame) {
  // Any difference in the view restarts the count and drops the picture, even if the old view
  // comes back a frame later.
  if (!(view == view_)) {
    view_ = view;
    view_since_ = frame;
    drawn_ = false;
  }
  return frame - view_since_ >= StillTracker::kStillFrames;
}

bool StillLayer::Shows(const std::vector<StillTracker::Member>& members) const {
  return drawn_ && members == members_;
}

bool StillLayer::BeginDrawing(std::vector<StillTracker::Member> members) {
  drawn_ = false;
  const PixelRect& rect = view_.rect;
  // The target reaches to the rect's far corner, so the rect keeps its offset. A failure here
  // leaves drawn_ false.
  if (!picture_.Bind(rect.x + rect.width, rect.y + rect.height)) return false;
  glViewport(rect.x, rect.y, rect.width, rect.height);
  glScissor(rect.x, rect.y, rect.width, rect.height);
  const Color& background = view_.background;
  // glClear leaves depth untouched while the depth mask is off.
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  members_ = std::move(members);
  drawn_ = true;
  return true;
}

StillLayerPass::StillLayerPass()
    : program_(
          gl::MakeProgram("still layer", shaders::kFullScreenVertex, shaders::kStillLayerFragment)),
      empty_(gl::MakeVertexArray()) {
  const GLuint program = program_.Get();
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "u_color"), kColorUnit);
  glUniform1i(glGetUniformLocation(program, "u_depth"), kDepthUnit);
}

void StillLayerPass::Draw(const StillLayer& layer, FrameStats& stats) {
  glUseProgram(program_.Get());
  glEnable(GL_DEPTH_TEST);
  // Depth is written only with the depth test enabled, so the test stays on and passes everything.
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0 + kDepthUnit);
  glBindTexture(GL_TEXTURE_2D, layer.DepthTexture());
  glActiveTexture(GL_TEXTURE0 + kColorUnit);
  glBindTexture(GL_TEXTURE_2D, layer.ColorTexture());
  glBindVertexArray(empty_.Get());
  glDrawArrays(GL_TRIANGLES, 0, kFullScreenCorners);
  glBindVertexArray(0);
  glDepthFunc(GL_LESS);
  ++stats.draw_calls;
  stats.triangles += 1;
}

}  // namespace engine
