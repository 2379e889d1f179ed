// The scene part of a frame: the meshes one camera sees, opaque ones first, then the
// translucent ones from far to near. Keeps each mesh's GPU copy and each mesh texture.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Camera;
class MeshRenderer;
struct FrameStats;

class MeshPass {
 public:
  MeshPass();

  // Draws into the current viewport, which the caller has set and cleared.
  void Draw(const Camera& camera, const Lighting& lighting, FrameStats& stats);
  // Uploads the meshes of every enabled renderer now, so no frame has to.
  void UploadAll();
  // Lets go of the GPU copies of meshes that no longer exist.
  void ForgetGone();

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    gl::VertexArray vertex_array;
    std::vector<gl::Buffer> buffers;
    GLsizei index_count = 0;
    GLsizei vertex_count = 0;
    GLuint texture = 0;
    bool has_colors = false;
    bool has_uvs = false;
    bool has_surfaces = false;
    bool translucent = false;
    bool valid = false;
  };

  const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
  GpuMesh Build(const std::shared_ptr<const Mesh>& mesh);
  GLuint TextureFor(const std::string& path);
  void DrawOne(const MeshRenderer& renderer, const GpuMesh& gpu, FrameStats& stats);

  gl::Program program_;
  GLint model_ = -1;
  GLint normal_matrix_ = -1;
  GLint view_projection_ = -1;
  GLint eye_ = -1;
  GLint light_direction_ = -1;
  GLint rim_direction_ = -1;
  GLint tint_ = -1;
  gl::Texture white_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<std::string, gl::Texture> textures_;
};

}  // namespace engine
