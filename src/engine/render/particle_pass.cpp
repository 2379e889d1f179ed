/*
 * Turns the particles of enabled systems into camera-facing quads in one shared vertex batch, then
 * draws ranges of them. Gather fills the batch and records a run for each system with something to
 * draw, holding its texture, quad range and depth; Draw issues one call a run. Runs are sorted
 * after the vertices are laid down, so their indices give the drawing order while first_quad still
 * points at the right vertices. Gather must come before Draw, and replaces the previous runs.
 */
#include "engine/render/particle_pass.h"

#include "engine/assets/sprite.h"
#include "engine/particles/particle_shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/render/frame_stats.h"
#include "engine/render/scene_view.h"
#include "engine/render/shaders.h"
#include "engine/render/sprite_textures.h"
#include "engine/scene/game_object.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kShapePixels = 64;
// Sprites are drawn at this width: particles are small on screen.
constexpr float kSpritePixels = 128;
constexpr GLsizei kIndicesAQuad = 6;

// Both blends share the one blend function set in Draw, source plus destination times one minus
// alpha: red at alpha 0.5 becomes (0.5, 0, 0, 0.5) and halves what lies behind, or (0.5, 0, 0, 0)
// when additive, which only adds.
Vec4 Premultiplied(const Color& color, ParticleBlend blend) {
  const float a = std::clamp(color.a, 0.0f, 1.0f);
  // Additive light leaves what is behind it whole: no alpha.
  return {color.r * a, color.g * a, color.b * a, blend == ParticleBlend::Additive ? 0.0f : a};
}

// The size a local system's particles take on from its object.
float SpaceScale(const ParticleSystem& system) {
  if (system.settings.space == SimulationSpace::World) return 1;
  // One size has to stand for three axes, so the mean is taken, mirrored axes counting as
  // positive: a scale of (1, -2, 3) gives 2.
  const Vec3 scale = glm::abs(system.GetTransform().LossyScale());
  return (scale.x + scale.y + scale.z) / 3;
}
}  // namespace

ParticlePass::ParticlePass(SpriteTextures& sprites)
    : sprites_(sprites),
      program_(gl::MakeProgram("particle", shaders::kParticleVertex, shaders::kParticleFragment)) {
  const GLuint program = program_.Get();
  view_projection_ = glGetUniformLocation(program, "u_view_projection");
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
}

GLuint ParticlePass::TextureFor(const ParticleSettings& settings) {
  if (!settings.sprite.empty()) {
    const GLuint sprite = sprites_.Get(Sprite{settings.sprite}, kSpritePixels, 1);
    if (sprite != 0) return sprite;
  }
  auto found = shapes_.find(settings.shape);
  if (found == shapes_.end()) {
    const PixelImage image = DrawParticleShape(settings.shape, kShapePixels);
    found =
        shapes_
            .emplace(settings.shape, gl::MakeTexture(image.width, image.height, image.rgba.data(),
                                                     gl::TextureSpace::Plain, false))
            .first;
  }
  return found->second.Get();
}

void ParticlePass::Gather(const SceneView& view) {
  runs_.clear();
  std::vector<EffectVertex>& vertices = batch_.Vertices();
  vertices.clear();
  for (const ParticleSystem* system : ParticleSystem::AllEnabled()) {
    const std::vector<Particle>& particles = system->Particles();
    if (particles.empty() || !view.Sees(system->Owner())) continue;
    const Mat4 to_world = system->SimulationToWorld();
    const float scale = SpaceScale(*system);
    const ParticleBlend blend = system->settings.blend;

    order_.clear();
    Vec3 sum{0, 0, 0};
    for (unsigned i = 0; i < particles.size(); ++i) {
      const Vec3 world = Vec3(to_world * Vec4(particles[i].position, 1));
      sum += world;
      order_.emplace_back(view.Depth(world), i);
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    // The depth is that of the mean position over every particle, including those skipped below.
    Run run{TextureFor(system->settings), vertices.size() / 4, 0,
            view.Depth(sum / static_cast<float>(particles.size()))};
    for (const auto& [depth, index] : order_) {
      const Particle& particle = particles[index];
      const float half = particle.size * scale * 0.5f;
      if (half <= 0 || particle.color.a <= 0) continue;
      const Vec3 center = Vec3(to_world * Vec4(particle.position, 1));
      const float turn = glm::radians(particle.rotation);
      // The quad's two half-edges, turned in the camera's plane: at 90 degrees across becomes up
      // and upward becomes minus right, a counter-clockwise turn on screen.
      const Vec3 across = (view.right * std::cos(turn) + view.up * std::sin(turn)) * half;
      const Vec3 upward = (view.up * std::cos(turn) - view.right * std::sin(turn)) * half;
      const Vec4 color = Premultiplied(particle.color, blend);
      // Pictures are stored top row first.
      vertices.push_back({center - across - upward, {0, 1}, color});
      vertices.push_back({center - across + upward, {0, 0}, color});
      vertices.push_back({center + across + upward, {1, 0}, color});
      vertices.push_back({center + across - upward, {1, 1}, color});
      ++run.quads;
    }
    // A system whose particles were all skipped added no vertices, so dropping its run leaves no
    // gap.
    if (run.quads > 0) runs_.push_back(run);
  }
  std::stable_sort(runs_.begin(), runs_.end(),
                   [](const Run& a, const Run& b) { return a.depth > b.depth; });
  if (!runs_.empty()) batch_.Upload();
}

void ParticlePass::Draw(size_t first, size_t last, const SceneView& view, FrameStats& stats) {
  last = std::min(last, runs_.size());
  if (first >= last) return;
  batch_.BindQuadIndices(batch_.Vertices().size() / 4);
  glUseProgram(program_.Get());
  glUniformMatrix4fv(view_projection_, 1, GL_FALSE, glm::value_ptr(view.view_projection));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Particles are tested against the depth but do not write it, or a near transparent quad would
  // hide farther ones drawn after it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  for (size_t i = first; i < last; ++i) {
    const Run& run = runs_[i];
    glBindTexture(GL_TEXTURE_2D, run.texture);
    // The offset is in bytes: a run starting at quad 10 begins at 10 * 6 * 4 = 240.
    const auto offset = run.first_quad * kIndicesAQuad * sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads) * kIndicesAQuad, GL_UNSIGNED_INT,
                   gl::BufferOffset(offset));
    ++stats.draw_calls;
    stats.triangles += static_cast<long long>(run.quads) * 2;
  }
  // Depth writes must come back on, since glClear leaves the depth alone while they are off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace engine
