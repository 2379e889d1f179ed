// The scene part of a frame: the meshes one camera sees, opaque ones first, then the
// translucent ones from far to near. Keeps each mesh's GPU copy and each mesh texture. A mesh
// with joints and weights, drawn by a renderer that hands it joint matrices, is bent in the
// vertex shader by the program's skinned variant; the variants are compiled together.
#pragma once

#include "engine/math/bounds.h"
#include "engine/render/canvas_cover.h"
#include "engine/render/draw_feed.h"
#include "engine/render/gl.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/posed_bounds.h"
#include "engine/render/still_tracker.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class MeshRenderer;
struct FrameStats;
struct SceneView;

class MeshPass {
 public:
  MeshPass();

  // Which of the opaque meshes a draw takes: all, those that stand still (see StillTracker), or
  // the others.
  enum class OpaquePart { kAll, kStill, kMoving };
  // The opaque meshes gathered that stand still, and their triangles.
  struct StillSet {
    std::vector<StillTracker::Member> members;
    long long triangles = 0;
  };

  // Starts a frame: meshes count as still by the frames they are drawn the same.
  void NextFrame() { ++frame_; }
  long long Frame() const { return frame_; }
  // Sorts the meshes a view sees, but for those the canvas covers, into opaque ones and
  // translucent ones (far to near); the draws below use what the last call gathered.
  void Gather(const SceneView& view, const CanvasCover& cover = {});
  // Draws the opaque meshes into the current viewport, which the caller has set and cleared.
  void DrawOpaque(const SceneView& view, const Lighting& lighting, FrameStats& stats,
                  OpaquePart part = OpaquePart::kAll);
  StillSet Still() const;
  // Whether the last Gather found nothing to draw.
  bool Empty() const { return opaque_.empty() && translucent_.empty(); }
  // The translucent meshes gathered, far to near, and how far away each is.
  size_t TranslucentCount() const { return translucent_.size(); }
  float TranslucentDepth(size_t index) const { return translucent_[index].depth; }
  // Draws translucent meshes [first, last) over what is drawn, without hiding one another.
  void DrawTranslucent(size_t first, size_t last, const SceneView& view, const Lighting& lighting,
                       FrameStats& stats);
  // Uploads the meshes of every enabled renderer now, so no frame has to.
  void UploadAll();
  // Lets go of the GPU copies of meshes that no longer exist, and of what the tracker holds of
  // renderers not drawn this frame.
  void ForgetGone();
  // How many joints the skinned variant takes: as many as the vertex uniforms hold, up to a
  // limit, and at least 64 on any ES 3.0 device. A skin with more is drawn at rest.
  int JointCapacity() const { return joint_capacity_; }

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
    bool has_joints = false;
    bool warned_joints = false;  // that its renderer has more joints than the program takes
    bool translucent = false;
    bool valid = false;
    std::uint64_t revision = 0;  // of the mesh when its shape was last sent
    Bounds rest;                 // of its positions, in its object's space
    PosedBounds posed_bounds;    // of a mesh with joints

    GLsizei Triangles() const { return (index_count > 0 ? index_count : vertex_count) / 3; }
  };

  // A variant of the scene program, with its uniforms' places.
  struct SceneProgram {
    gl::Program program;
    GLint model = -1;
    GLint normal_matrix = -1;
    GLint view_projection = -1;
    GLint eye = -1;
    GLint light_direction = -1;
    GLint rim_direction = -1;
    GLint tint = -1;
    GLint joint_rows = -1;
  };
  // The scene program's variants: bent by joints or not, with the panes' look or not, with a
  // picture or the vertex colour alone.
  struct ProgramKind {
    bool skinned;
    bool glass;
    bool textured;
    size_t Index() const { return (skinned ? 4 : 0) + (glass ? 2 : 0) + (textured ? 1 : 0); }
  };
  static constexpr size_t kProgramKinds = 8;
  static SceneProgram MakeSceneProgram(ProgramKind kind, int joints);

  GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
  GpuMesh Build(const std::shared_ptr<const Mesh>& mesh);
  // Sends a changed mesh's positions and normals again; false when its size changed.
  bool Refresh(GpuMesh& gpu, const Mesh& mesh);
  GLuint TextureFor(const std::string& path);
  // A texture made in memory, sent again when its pixels changed; 0 once it is gone.
  GLuint MemoryTextureFor(const std::string& name);
  // Makes the scene program current with the view's and the light's uniforms.
  void Begin(const SceneView& view, const Lighting& lighting);
  // Whether a mesh lies wholly outside the view or under the canvas, so it need not be drawn.
  bool Unseen(const MeshRenderer& renderer, const GpuMesh& gpu, const SceneView& view,
              const CanvasCover& cover) const;
  // Whether the renderer's joints bend this mesh on the GPU.
  bool SkinsOnGpu(const MeshRenderer& renderer, GpuMesh& gpu) const;

  struct Gathered {
    const MeshRenderer* renderer;
    const GpuMesh* gpu;
    float depth;
    bool skinned;
    long long still_since = -1;  // the frame since which it has been drawn the same; -1: moves
    bool still = false;          // for long enough
  };

  // Notes how an opaque mesh is drawn this frame, and whether it stands still. Bent and painted
  // meshes are taken to move: their joints and pixels change unseen by the tracker.
  void NoteStillness(Gathered& item);

  void DrawOne(const Gathered& item, bool translucent, FrameStats& stats);
  // Makes the program a draw needs current, if it is not.
  const SceneProgram& Use(ProgramKind kind);

  int joint_capacity_ = 0;
  // Opaque meshes take the variants without the glass, translucent ones those with it.
  std::array<SceneProgram, kProgramKinds> programs_;
  const SceneProgram* current_ = nullptr;
  DrawFeed feed_;
  // Each joint's top three rows, as the skinned variant takes them.
  std::vector<Vec4> joint_rows_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<std::string, gl::Texture> textures_;
  struct SentMemoryTexture {
    gl::Texture texture;
    std::uint64_t revision = 0;
  };
  std::unordered_map<std::string, SentMemoryTexture> memory_textures_;
  // What the last Gather found.
  std::vector<Gathered> opaque_;
  std::vector<Gathered> translucent_;
  StillTracker stillness_;
  long long frame_ = 0;
};

}  // namespace engine
