/*
 * Expands the frame's debug lines into coloured vertex pairs and draws them with one GL_LINES
 * call. A frame without lines returns before any upload or GL state change.
 */
#include "engine/render/line_pass.h"

#include "engine/render/debug_lines.h"
#include "engine/render/frame_stats.h"
#include "engine/render/scene_view.h"
#include "engine/render/shaders.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {

LinePass::LinePass()
    : program_(gl::MakeProgram("debug line", shaders::kLineVertex, shaders::kLineFragment)) {
  view_projection_ = glGetUniformLocation(program_.Get(), "u_view_projection");
}

void LinePass::Draw(const SceneView& view, FrameStats& stats) {
  const std::vector<debug::Line>& lines = debug::FrameLines();
  if (lines.empty()) return;
  std::vector<EffectVertex>& vertices = batch_.Vertices();
  // The vertex vector is reused between calls, so last frame's lines must be cleared first.
  vertices.clear();
  for (const debug::Line& line : lines) {
    const Color& c = line.color;
    // Colour is premultiplied by alpha to suit the GL_ONE blend below: red at alpha 0.5 becomes
    // (0.5, 0, 0, 0.5).
    const Vec4 color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    vertices.push_back({line.from, {0, 0}, color});
    vertices.push_back({line.to, {0, 0}, color});
  }
  batch_.Upload();
  glUseProgram(program_.Get());
  glUniformMatrix4fv(view_projection_, 1, GL_FALSE, glm::value_ptr(view.view_projection));
  // Seen through everything: they are there to be found.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  ++stats.draw_calls;
}

}  // namespace engine
