/*
 * Gathers the enabled blob shadows a view takes into one batch of flat quads and blends them over
 * the target, tested against the depth already there. The opaque meshes must therefore be drawn
 * first. Once done it puts depth writes, depth function, blending and polygon offset back to GL's
 * defaults.
 */
#include "engine/render/shadow_pass.h"

#include "engine/render/blob_shadow.h"
#include "engine/render/frame_stats.h"
#include "engine/render/scene_view.h"
#include "engine/render/shaders.h"
#include "engine/scene/game_object.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine {

namespace {
// Lifted off the ground a hair, and pulled toward the eye in depth, so the ground never
// shows through.
constexpr float kLift = 0.004f;
constexpr float kDepthPull = -2.0f;
constexpr GLsizei kIndicesAQuad = 6;
}  // namespace

ShadowPass::ShadowPass()
    : program_(gl::MakeProgram("blob shadow", shaders::kParticleVertex, shaders::kShadowFragment)) {
  view_projection_ = glGetUniformLocation(program_.Get(), "u_view_projection");
}

void ShadowPass::Draw(const SceneView& view, FrameStats& stats) {
  std::vector<EffectVertex>& vertices = batch_.Vertices();
  vertices.clear();
  for (const BlobShadow* shadow : BlobShadow::AllEnabled()) {
    if (!view.Sees(shadow->Owner())) continue;
    const BlobShadow::Footprint footprint = shadow->Place();
    if (footprint.strength <= 0 || footprint.radius <= 0) continue;
    const float alpha = std::min(footprint.strength, 1.0f);
    const Color& tone = shadow->color;
    // Premultiplied, as the GL_ONE blend below needs: a tone of 0.2 at strength 0.5 becomes 0.1
    // with alpha 0.5.
    const Vec4 color{tone.r * alpha, tone.g * alpha, tone.b * alpha, alpha};
    const Vec3 center = footprint.center + Vec3(0, kLift, 0);
    // Half the quad's side. The picture coordinates run from -1 to 1 over it, so 0, 0 falls on the
    // shadow's centre.
    const float r = footprint.radius;
    // Wound clockwise from above, though the pass draws both faces.
    vertices.push_back({center + Vec3(-r, 0, -r), {-1, -1}, color});
    vertices.push_back({center + Vec3(-r, 0, r), {-1, 1}, color});
    vertices.push_back({center + Vec3(r, 0, r), {1, 1}, color});
    vertices.push_back({center + Vec3(r, 0, -r), {1, -1}, color});
  }
  if (vertices.empty()) return;

  // Four vertices a shadow: three shadows make 12 vertices, 3 quads, 18 indices and 6 triangles,
  // in one draw call.
  const size_t quads = vertices.size() / 4;
  batch_.Upload();
  batch_.BindQuadIndices(quads);
  glUseProgram(program_.Get());
  glUniformMatrix4fv(view_projection_, 1, GL_FALSE, glm::value_ptr(view.view_projection));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Depth is tested but not written, so overlapping shadows blend and hide nothing drawn after
  // them.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kDepthPull, kDepthPull);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads) * kIndicesAQuad, GL_UNSIGNED_INT,
                 nullptr);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // glClear obeys this mask too: left off, the next depth clear would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
  ++stats.draw_calls;
  stats.triangles += static_cast<long long>(quads) * 2;
}

}  // namespace engine
