// Draws the particle systems a view sees, with the translucent meshes: every particle a picture
// facing the camera, a system's particles far to near, one draw a system. The pictures are the
// built-in shapes (made once in memory) or a sprite of the assets.
#pragma once

#include "engine/particles/particle_settings.h"
#include "engine/render/effect_vertices.h"
#include "engine/render/gl.h"

#include <map>
#include <vector>

namespace engine {

class SpriteTextures;
struct FrameStats;
struct SceneView;

class ParticlePass {
 public:
  explicit ParticlePass(SpriteTextures& sprites);

  // Makes the pictures of what the view sees, far to near; the draws below use what the last
  // call gathered.
  void Gather(const SceneView& view);
  // The systems gathered, far to near, and how far away each is.
  size_t SystemCount() const { return runs_.size(); }
  float SystemDepth(size_t index) const { return runs_[index].depth; }
  // Draws systems [first, last) over what is drawn.
  void Draw(size_t first, size_t last, const SceneView& view, FrameStats& stats);

 private:
  struct Run {
    GLuint texture = 0;
    size_t first_quad = 0;
    size_t quads = 0;
    float depth = 0;
  };
  GLuint TextureFor(const ParticleSettings& settings);

  SpriteTextures& sprites_;
  gl::Program program_;
  GLint view_projection_ = -1;
  EffectVertices batch_;
  std::map<ParticleShape, gl::Texture> shapes_;
  std::vector<Run> runs_;
  std::vector<std::pair<float, unsigned>> order_;  // scratch: a system's particles by depth
};

}  // namespace engine
