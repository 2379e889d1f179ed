/*
 * Turns the enabled mesh renderers into draw calls in two stages. Gather brings each mesh's GPU
 * copy up to date, drops what cannot be seen, and fills the opaque and translucent lists; the draw
 * calls then walk those lists with one of eight shader variants. The lists hold raw pointers to
 * renderers and to entries of the mesh cache, so both must outlive the draws that follow. GPU
 * copies are keyed by mesh address and checked through a weak pointer, and a revision number tells
 * when vertices must be sent again. ForgetGone prunes the caches and belongs after the frame's
 * draws.
 */
#include "engine/render/mesh_pass.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/file_cache.h"
#include "engine/assets/image_decoder.h"
#include "engine/core/log.h"
#include "engine/render/frame_stats.h"
#include "engine/render/memory_texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_view.h"
#include "engine/render/shaders.h"
#include "engine/scene/game_object.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <any>
#include <cmath>
#include <span>

namespace engine {

namespace {

// A bent and morphed face keeps within its rest boxes widened by this share of its size each
// way.
constexpr float kMorphRoom = 0.25f;

// An alpha below this, in a vertex colour or a renderer's tint, sends the mesh to the translucent
// list: 254/255 (0.996) still counts as opaque, 252/255 (0.988) does not.
constexpr float kOpaqueAlpha = 0.99f;
constexpr float kGamma = 2.2f;
// The skinned variant's joints: no more than this, whatever the uniforms hold, and as many as
// 64 at least, which a skeleton of a few dozen bones needs.
constexpr int kMostJoints = 128;
constexpr int kFewestJoints = 64;
// Vertex uniform vectors the scene program takes besides its joints (model, normal matrix and
// view-projection matrices, with room to spare), and those a joint takes.
constexpr int kOtherVertexVectors = 16;
constexpr int kVectorsPerJoint = 3;

// Leaves the new buffer bound to the target, which callers rely on: attribute pointers read the
// bound array buffer, and an index buffer is recorded in the bound vertex array.
template <class T>
gl::Buffer UploadArray(GLenum target, const std::vector<T>& values, GLenum usage = GL_STATIC_DRAW) {
  gl::Buffer buffer = gl::MakeBuffer();
  glBindBuffer(target, buffer.Get());
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
  return buffer;
}

// The component count comes from the element's size in floats, so a Vec3 gives 3 and a Vec4 gives
// 4. It suits float vectors alone; the 16-bit joints are attached by hand in Build.
template <class T>
void AttachAttribute(GLuint slot, const std::vector<T>& values, std::vector<gl::Buffer>& buffers,
                     GLenum usage = GL_STATIC_DRAW) {
  buffers.push_back(UploadArray(GL_ARRAY_BUFFER, values, usage));
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, static_cast<GLint>(sizeof(T) / sizeof(float)), GL_FLOAT, GL_FALSE, 0,
                        nullptr);
}

// What is wrong with a mesh that cannot be drawn, or nothing.
std::string Problem(const Mesh& mesh) {
  // Positions and normals are required, while the other vertex arrays may be empty or must match
  // the position count. The index check keeps the GPU from fetching past the buffers.
  const size_t count = mesh.positions.size();
  if (count == 0) return "no positions";
  if (mesh.normals.size() != count) return "a normal is missing for some position";
  const auto sized = [count](size_t size) { return size == 0 || size == count; };
  if (!sized(mesh.colors.size()) || !sized(mesh.uvs.size()) || !sized(mesh.surfaces.size())) {
    return "colours, uvs or surfaces do not match the positions";
  }
  if (mesh.joints.size() != mesh.weights.size() || !sized(mesh.joints.size())) {
    return "joints or weights do not match the positions";
  }
  if (mesh.indices.size() % 3 != 0) return "the indices are not whole triangles";
  const bool in_range = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                    [count](std::uint32_t index) { return index < count; });
  return in_range ? "" : "an index points past the positions";
}

// Alpha is coverage rather than light, so it is left as it is while the colour channels go to
// linear: 0.5 becomes about 0.22.
Vec4 LinearTint(const Color& color) {
  return {std::pow(color.r, kGamma), std::pow(color.g, kGamma), std::pow(color.b, kGamma), color.a};
}

bool IsTranslucent(const MeshRenderer& renderer, bool mesh_translucent) {
  return mesh_translucent || renderer.tint.a < kOpaqueAlpha;
}

// Each joint takes three uniform vectors after 16 are set aside. With 256 vectors that gives (256
// - 16) / 3 = 80 joints; with 1024 it gives 336, cut to 128.
int JointsTheUniformsHold() {
  GLint vectors = 0;
  glGetIntegerv(GL_MAX_VERTEX_UNIFORM_VECTORS, &vectors);
  const int joints = std::min(kMostJoints, (vectors - kOtherVertexVectors) / kVectorsPerJoint);
  if (joints < kFewestJoints) {
    log::Error("The vertex uniforms hold {} joints only; a larger skin is drawn at rest", joints);
  }
  // A failed query leaves 0 vectors and a negative result, so the capacity is held to at least one
  // joint.
  return std::max(joints, 1);
}

}  // namespace

// Compiles all eight variants up front, so no draw has to wait for a shader. Each lands at its
// ProgramKind index: skinned and glass without a texture is 4 + 2 = 6. Unskinned variants are made
// with 0 joints.
MeshPass::MeshPass() : joint_capacity_(JointsTheUniformsHold()) {
  for (const bool skinned : {false, true}) {
    for (const bool glass : {false, true}) {
      for (const bool textured : {false, true}) {
        const ProgramKind kind{skinned, glass, textured};
        programs_[kind.Index()] = MakeSceneProgram(kind, skinned ? joint_capacity_ : 0);
      }
    }
  }
  // Room for a full skin, which DrawOne's clear() keeps, so filling the rows does not allocate
  // while drawing.
  joint_rows_.reserve(static_cast<size_t>(joint_capacity_) * kVectorsPerJoint);
}

MeshPass::SceneProgram MeshPass::MakeSceneProgram(ProgramKind kind, int joints) {
  const std::string name = std::string(kind.skinned ? "skinned " : "") +
                           (kind.glass ? "translucent " : "") + (kind.textured ? "textured " : "") +
                           "scene";
  // A uniform that a variant does not use gets location -1, which GL ignores when it is set, so
  // the drawing code need not ask which uniforms exist.
  SceneProgram made{gl::MakeProgram(name.c_str(), shaders::SceneVertex(joints).c_str(),
                                    shaders::SceneFragment(kind.glass, kind.textured).c_str())};
  const GLuint program = made.program.Get();
  made.model = glGetUniformLocation(program, "u_model");
  made.normal_matrix = glGetUniformLocation(program, "u_normal_matrix");
  made.view_projection = glGetUniformLocation(program, "u_view_projection");
  made.eye = glGetUniformLocation(program, "u_eye");
  made.light_direction = glGetUniformLocation(program, "u_light_direction");
  made.rim_direction = glGetUniformLocation(program, "u_rim_direction");
  made.tint = glGetUniformLocation(program, "u_tint");
  made.joint_rows = glGetUniformLocation(program, "u_joint_rows");
  // glUniform1i writes to the current program, hence the switch first. The sampler stays on unit 0
  // for good, the unit Begin makes active.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
  return made;
}

void MeshPass::Gather(const SceneView& view, const CanvasCover& cover) {
  opaque_.clear();
  translucent_.clear();
  for (MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
    if (!renderer->visible || !renderer->mesh || !view.Sees(renderer->Owner())) continue;
    renderer->BeforeDraw();
    // BeforeDraw may change the renderer, its mesh included, so the pointer is tested again before
    // use.
    if (!renderer->mesh) continue;
    // References into an unordered_map survive later insertions, so the address kept in the item
    // stays good while further meshes are uploaded.
    GpuMesh& gpu = Upload(renderer->mesh);
    if (!gpu.valid || Unseen(*renderer, gpu, view, cover)) continue;
    Gathered item{renderer, &gpu, view.Depth(renderer->GetTransform().Position()),
                  SkinsOnGpu(*renderer, gpu)};
    if (IsTranslucent(*renderer, gpu.translucent)) {
      translucent_.push_back(item);
    } else {
      NoteStillness(item);
      opaque_.push_back(item);
    }
  }
  // Opaque near to far, so what stands in front fills the depth first and the pixels it hides
  // are never shaded; translucent far to near, each over what lies behind it.
  std::stable_sort(opaque_.begin(), opaque_.end(),
                   [](const Gathered& a, const Gathered& b) { return a.depth < b.depth; });
  // A stable sort keeps renderers at equal depth in their gathered order, so overlapping panes do
  // not swap from frame to frame through the sort.
  std::stable_sort(translucent_.begin(), translucent_.end(),
                   [](const Gathered& a, const Gathered& b) { return a.depth > b.depth; });
}

// A mesh first seen in its present pose at frame 100 counts as still from frame 100 +
// kStillFrames. Items that return early keep still as false and so fall under the moving part.
void MeshPass::NoteStillness(Gathered& item) {
  const MeshRenderer& renderer = *item.renderer;
  if (item.skinned || MemoryTexture::IsMemoryName(renderer.mesh->texture)) return;
  const StillTracker::Pose pose{renderer.GetTransform().LocalToWorld(), renderer.tint};
  item.still_since = stillness_.Observe(&renderer, renderer.mesh, pose, frame_);
  item.still = frame_ - item.still_since >= StillTracker::kStillFrames;
}

MeshPass::StillSet MeshPass::Still() const {
  StillSet set;
  for (const Gathered& item : opaque_) {
    if (!item.still) continue;
    set.members.push_back({item.renderer, item.still_since});
    set.triangles += item.gpu->Triangles();
  }
  return set;
}

// Chooses the box to test: the posed box for a skin bent on the GPU, the rest box for an unchanged
// mesh. Where no box can be relied on it answers false, since drawing a hidden mesh costs time but
// dropping a visible one leaves a hole.
bool MeshPass::Unseen(const MeshRenderer& renderer, const GpuMesh& gpu, const SceneView& view,
                      const CanvasCover& cover) const {
  Bounds drawn = gpu.rest;
  const std::span<const Mat4> joints = renderer.JointMatrices();
  // Refresh sends new positions without recomputing the rest box, so a nonzero revision means that
  // box may no longer fit.
  const bool morphed = renderer.mesh->revision != 0;
  // Past the GPU's joints a skin is drawn at rest (see SkinsOnGpu).
  if (gpu.has_joints && !joints.empty() && joints.size() <= static_cast<size_t>(joint_capacity_)) {
    // A face 2 units wide gets 0.5 of room on each side; an unmorphed skin needs none.
    const Vec3 room = morphed ? gpu.rest.Size() * kMorphRoom : Vec3(0);
    const std::optional<Bounds> posed = gpu.posed_bounds.Posed(joints, room);
    if (!posed) return false;
    drawn = *posed;
  } else if (morphed) {
    // Morphs alone may carry a mesh anywhere from its rest box: drawn whenever it is shown.
    return false;
  }
  const Mat4& model = renderer.GetTransform().LocalToWorld();
  if (drawn.empty) return true;
  // The boxes are in object space, so the model matrix goes along with them. The canvas is
  // consulted only for what the view may show.
  return !view.MayShow(model, drawn.min, drawn.max) ||
         cover.Hides(view, model, drawn.min, drawn.max);
}

// The capacity test here must agree with the one in Unseen, or a skin would be culled by a box for
// a pose it is not drawn in. The warning flag lives in the GPU copy, so an oversized skin is
// logged once per copy, not once a frame.
bool MeshPass::SkinsOnGpu(const MeshRenderer& renderer, GpuMesh& gpu) const {
  const size_t joints = renderer.JointMatrices().size();
  if (!gpu.has_joints || joints == 0) return false;
  if (joints <= static_cast<size_t>(joint_capacity_)) return true;
  if (!gpu.warned_joints) {
    log::Error("{}: a skin of {} joints is drawn at rest; the GPU takes {}",
               renderer.Owner().Path(), joints, joint_capacity_);
    gpu.warned_joints = true;
  }
  return false;
}

void MeshPass::Begin(const SceneView& view, const Lighting& lighting) {
  const auto to_world = [&view, &lighting](const Vec3& direction) {
    if (!lighting.follows_camera) return glm::normalize(direction);
    return glm::normalize(view.right * direction.x + view.up * direction.y +
                          view.forward * direction.z);
  };
  const Vec3 light = to_world(lighting.light_direction);
  const Vec3 rim = to_world(lighting.rim_direction);
  for (const SceneProgram& scene : programs_) {
    glUseProgram(scene.program.Get());
    glUniformMatrix4fv(scene.view_projection, 1, GL_FALSE, glm::value_ptr(view.view_projection));
    glUniform3fv(scene.eye, 1, glm::value_ptr(view.eye));
    glUniform3fv(scene.light_direction, 1, glm::value_ptr(light));
    glUniform3fv(scene.rim_direction, 1, glm::value_ptr(rim));
  }
  // The loop leaves the last program current; the first draw makes its own current.
  current_ = nullptr;
  // DrawOne binds its picture to whichever unit is active, and the samplers read unit 0. Depth
  // testing is set here because other passes, LinePass among them, turn it off.
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
}

void MeshPass::DrawOpaque(const SceneView& view, const Lighting& lighting, FrameStats& stats,
                          OpaquePart part) {
  if (opaque_.empty()) return;
  Begin(view, lighting);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Gathered& item : opaque_) {
    // For kStill this takes items whose flag is true, for kMoving those whose flag is false, so
    // the two parts together cover each opaque mesh once.
    if (part == OpaquePart::kAll || item.still == (part == OpaquePart::kStill)) {
      DrawOne(item, false, stats);
    }
  }
  glBindVertexArray(0);
}

void MeshPass::DrawTranslucent(size_t first, size_t last, const SceneView& view,
                               const Lighting& lighting, FrameStats& stats) {
  // The range is clamped to the list: [2, 10) with five meshes gathered draws 2, 3 and 4. An empty
  // range leaves the GL state alone.
  last = std::min(last, translucent_.size());
  if (first >= last) return;
  Begin(view, lighting);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Panes are still tested against the opaque depth but do not write their own, so a near pane
  // cannot reject another one drawn later.
  glDepthMask(GL_FALSE);
  for (size_t i = first; i < last; ++i) {
    DrawOne(translucent_[i], true, stats);
  }
  // Depth writes must come back on, as glClear also obeys the mask and would otherwise leave the
  // depth buffer uncleared.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Skips the switch when consecutive draws share a variant. That holds only because Begin resets
// current_, as other code may change the program between passes.
const MeshPass::SceneProgram& MeshPass::Use(ProgramKind kind) {
  const SceneProgram& wanted = programs_[kind.Index()];
  if (current_ != &wanted) glUseProgram(wanted.program.Get());
  current_ = &wanted;
  return wanted;
}

// Needs Begin first, for the view and light uniforms. The texture is settled before the program
// because picture 0, whether from no texture, a failed load or a memory texture that is gone,
// selects the untextured variant.
void MeshPass::DrawOne(const Gathered& item, bool translucent, FrameStats& stats) {
  const MeshRenderer& renderer = *item.renderer;
  const GpuMesh& gpu = *item.gpu;
  const Mesh& mesh = *renderer.mesh;
  const GLuint picture =
      MemoryTexture::IsMemoryName(mesh.texture) ? MemoryTextureFor(mesh.texture) : gpu.texture;
  const SceneProgram& program = Use({item.skinned, translucent, picture != 0});
  if (item.skinned) {
    // The fourth row of an affine matrix is (0, 0, 0, 1), so it is left out: two joints send six
    // vectors. The count passed to GL is in vectors, not joints.
    joint_rows_.clear();
    for (const Mat4& joint : renderer.JointMatrices()) {
      for (int row = 0; row < kVectorsPerJoint; ++row) joint_rows_.push_back(glm::row(joint, row));
    }
    glUniform4fv(program.joint_rows, static_cast<GLsizei>(joint_rows_.size()),
                 glm::value_ptr(joint_rows_.front()));
  }
  const Mat4& model = renderer.GetTransform().LocalToWorld();
  // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
  // turns into (0.5, 1, 1) for normals.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(program.normal_matrix, 1, GL_FALSE, glm::value_ptr(normal_matrix));
  const Vec4 tint = LinearTint(renderer.tint);
  glUniform4fv(program.tint, 1, glm::value_ptr(tint));
  if (picture != 0) glBindTexture(GL_TEXTURE_2D, picture);

  // Fronts wind clockwise on screen in a left-handed space; a mirroring transform turns that
  // over.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
  glBindVertexArray(gpu.vertex_array.Get());
  // What a mesh leaves out comes from constant attributes.
  if (!gpu.has_colors) glVertexAttrib4f(shaders::kColor, 1, 1, 1, 1);
  // Constant attribute values belong to the context, not to the vertex array, so they are set
  // again for each mesh that lacks the data.
  if (!gpu.has_uvs) glVertexAttrib2f(shaders::kUv, 0, 0);
  if (!gpu.has_surfaces) {
    glVertexAttrib3f(shaders::kSurface, mesh.surface.gloss, mesh.surface.rim, mesh.surface.unlit);
  }
  // Statistics are counted per call, so a double-sided translucent mesh, drawn twice, adds its
  // triangles twice.
  const auto draw = [&] {
    const GLsizei triangles = gpu.Triangles();
    if (gpu.index_count > 0) {
      glDrawElements(GL_TRIANGLES, gpu.index_count, GL_UNSIGNED_INT, nullptr);
    } else {
      glDrawArrays(GL_TRIANGLES, 0, gpu.vertex_count);
    }
    stats.triangles += triangles;
    ++stats.draw_calls;
    feed_.Drew(triangles);
  };
  glEnable(GL_CULL_FACE);
  if (!mesh.double_sided) {
    glCullFace(GL_BACK);
  } else if (translucent) {
    // The far side of a glass shows through its near side: inside first, then outside.
    glCullFace(GL_FRONT);
    draw();
    glCullFace(GL_BACK);
  } else {
    // An opaque double-sided mesh needs one draw with culling off, since the depth test sorts out
    // its near and far sides.
    glDisable(GL_CULL_FACE);
  }
  draw();
}

// Returns the cached copy when the revision matches, resends the shape when just that changed, and
// otherwise builds anew. Rebuilding assigns over the same map entry, so its address does not
// change.
MeshPass::GpuMesh& MeshPass::Upload(const std::shared_ptr<const Mesh>& mesh) {
  const auto found = meshes_.find(mesh.get());
  // The same address may belong to a new mesh once the old one is gone.
  if (found != meshes_.end() && found->second.source.lock() == mesh) {
    GpuMesh& gpu = found->second;
    if (gpu.revision == mesh->revision) return gpu;
    if (gpu.valid && Refresh(gpu, *mesh)) return gpu;
  }
  GpuMesh built = Build(mesh);
  return meshes_.insert_or_assign(mesh.get(), std::move(built)).first->second;
}

// A mesh with a problem returns early with valid still false, which makes Gather skip it.
// Attribute layouts and the index buffer are recorded in the vertex array, so drawing needs to
// bind nothing else for geometry.
MeshPass::GpuMesh MeshPass::Build(const std::shared_ptr<const Mesh>& mesh) {
  GpuMesh gpu;
  gpu.source = mesh;
  const std::string problem = Problem(*mesh);
  if (!problem.empty()) {
    log::Error("A mesh cannot be drawn: {}", problem);
    return gpu;
  }
  gpu.vertex_array = gl::MakeVertexArray();
  glBindVertexArray(gpu.vertex_array.Get());
  // Positions and normals come first in `buffers`, where Refresh finds them.
  const GLenum shape_usage = mesh->revision != 0 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // A mesh already revised is likely to change again, so its shape buffers get the dynamic hint.
  // It is a hint only: a static buffer can still be refreshed.
  AttachAttribute(shaders::kPosition, mesh->positions, gpu.buffers, shape_usage);
  AttachAttribute(shaders::kNormal, mesh->normals, gpu.buffers, shape_usage);
  for (const Vec3& at : mesh->positions) gpu.rest.Add(at);
  gpu.has_colors = !mesh->colors.empty();
  gpu.has_uvs = !mesh->uvs.empty();
  gpu.has_surfaces = !mesh->surfaces.empty();
  if (gpu.has_colors) AttachAttribute(shaders::kColor, mesh->colors, gpu.buffers);
  if (gpu.has_uvs) AttachAttribute(shaders::kUv, mesh->uvs, gpu.buffers);
  if (gpu.has_surfaces) AttachAttribute(shaders::kSurface, mesh->surfaces, gpu.buffers);
  gpu.has_joints = !mesh->joints.empty();
  if (gpu.has_joints) {
    gpu.posed_bounds = PosedBounds(*mesh);
    gpu.buffers.push_back(UploadArray(GL_ARRAY_BUFFER, mesh->joints));
    glEnableVertexAttribArray(shaders::kJoints);
    // The integer form keeps joint numbers whole for indexing. AttachAttribute would take the
    // 8-byte element for two floats.
    glVertexAttribIPointer(shaders::kJoints, 4, GL_UNSIGNED_SHORT, 0, nullptr);
    AttachAttribute(shaders::kWeights, mesh->weights, gpu.buffers);
  }
  if (!mesh->indices.empty()) {
    gpu.buffers.push_back(UploadArray(GL_ELEMENT_ARRAY_BUFFER, mesh->indices));
  }
  // Unbound before other code touches the index buffer binding, which would otherwise be rewritten
  // inside this vertex array.
  glBindVertexArray(0);
  gpu.index_count = static_cast<GLsizei>(mesh->indices.size());
  gpu.vertex_count = static_cast<GLsizei>(mesh->positions.size());
  // One vertex below the threshold makes the whole mesh translucent, as a mesh is sorted and
  // blended as a unit.
  gpu.translucent = std::any_of(mesh->colors.begin(), mesh->colors.end(),
                                [](const Vec4& color) { return color.w < kOpaqueAlpha; });
  if (!mesh->texture.empty()) gpu.texture = TextureFor(mesh->texture);
  gpu.revision = mesh->revision;
  gpu.valid = true;
  return gpu;
}

// Overwrites the existing buffers in place, so the vertex count must match; on false, Upload
// builds a new copy. Colours, indices and the rest are not sent again.
bool MeshPass::Refresh(GpuMesh& gpu, const Mesh& mesh) {
  const size_t count = mesh.positions.size();
  if (count != static_cast<size_t>(gpu.vertex_count) || mesh.normals.size() != count) return false;
  const auto send = [count](const gl::Buffer& buffer, const std::vector<Vec3>& values) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Get());
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(Vec3)),
                    values.data());
  };
  send(gpu.buffers[0], mesh.positions);
  send(gpu.buffers[1], mesh.normals);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  gpu.revision = mesh.revision;
  return true;
}

GLuint MeshPass::TextureFor(const std::string& path) {
  // Made in memory: bound as it is drawn, never read from a file.
  if (MemoryTexture::IsMemoryName(path)) return 0;
  const auto found = textures_.find(path);
  if (found != textures_.end()) return found->second.Get();
  // The entry is made before loading, so a failure leaves an empty texture behind that later calls
  // find. A decoded image in the file cache is used if there is one, else the file is decoded on
  // the spot.
  gl::Texture& texture = textures_[path];
  try {
    PixelImage image;
    if (const auto decoded = FileCache::Instance().Decoded(path)) {
      image = std::any_cast<PixelImage>(*decoded);
    } else {
      image = DecodeImage(AssetPath(path));
    }
    texture = gl::MakeTexture(image.width, image.height, image.rgba.data(), gl::TextureSpace::Srgb,
                              /*repeat=*/true);
  } catch (const std::exception& error) {
    // Remembered as missing (name 0), so the file is not tried again every frame.
    log::Error("A mesh texture cannot be loaded: {}", error.what());
  }
  return texture.Get();
}

GLuint MeshPass::MemoryTextureFor(const std::string& name) {
  const MemoryTexture* source = MemoryTexture::Find(name);
  if (!source || source->Pixels().Empty()) return 0;
  SentMemoryTexture& sent = memory_textures_[name];
  // The missing-texture test covers the first send, when both revisions may be 0. A change makes a
  // whole new texture, so the painter may also resize the image.
  if (!sent.texture.Get() || sent.revision != source->Revision()) {
    const PixelImage& image = source->Pixels();
    sent.texture = gl::MakeTexture(image.width, image.height, image.rgba.data(),
                                   gl::TextureSpace::Srgb, /*repeat=*/true);
    sent.revision = source->Revision();
  }
  return sent.texture.Get();
}

// Does not run BeforeDraw, so a mesh that the hook supplies or changes is sent by the next Gather
// instead.
void MeshPass::UploadAll() {
  for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
    if (renderer->mesh) Upload(renderer->mesh);
  }
}

// Erasing entries would leave gathered items pointing at nothing, so nothing gathered earlier may
// be drawn after this. Textures loaded from files stay cached.
void MeshPass::ForgetGone() {
  std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
  std::erase_if(memory_textures_,
                [](const auto& entry) { return !MemoryTexture::Find(entry.first); });
  stillness_.ForgetUnseenSince(frame_);
}

}  // namespace engine
