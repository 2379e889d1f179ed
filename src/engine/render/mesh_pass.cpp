#include "engine/render/mesh_pass.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/file_cache.h"
#include "engine/assets/image_decoder.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_stats.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shaders.h"
#include "engine/scene/game_object.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <any>
#include <cmath>

namespace engine {

namespace {

constexpr float kOpaqueAlpha = 0.99f;
constexpr float kGamma = 2.2f;
constexpr std::uint8_t kWhitePixel[4] = {255, 255, 255, 255};

template <class T>
gl::Buffer UploadArray(GLenum target, const std::vector<T>& values) {
  gl::Buffer buffer = gl::MakeBuffer();
  glBindBuffer(target, buffer.Get());
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(),
               GL_STATIC_DRAW);
  return buffer;
}

template <class T>
void AttachAttribute(GLuint slot, const std::vector<T>& values, std::vector<gl::Buffer>& buffers) {
  buffers.push_back(UploadArray(GL_ARRAY_BUFFER, values));
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, static_cast<GLint>(sizeof(T) / sizeof(float)), GL_FLOAT, GL_FALSE, 0,
                        nullptr);
}

// What is wrong with a mesh that cannot be drawn, or nothing.
std::string Problem(const Mesh& mesh) {
  const size_t count = mesh.positions.size();
  if (count == 0) return "no positions";
  if (mesh.normals.size() != count) return "a normal is missing for some position";
  const auto sized = [count](size_t size) { return size == 0 || size == count; };
  if (!sized(mesh.colors.size()) || !sized(mesh.uvs.size()) || !sized(mesh.surfaces.size())) {
    return "colours, uvs or surfaces do not match the positions";
  }
  if (mesh.indices.size() % 3 != 0) return "the indices are not whole triangles";
  const bool in_range = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                    [count](std::uint32_t index) { return index < count; });
  return in_range ? "" : "an index points past the positions";
}

Vec4 LinearTint(const Color& color) {
  return {std::pow(color.r, kGamma), std::pow(color.g, kGamma), std::pow(color.b, kGamma), color.a};
}

bool IsTranslucent(const MeshRenderer& renderer, bool mesh_translucent) {
  return mesh_translucent || renderer.tint.a < kOpaqueAlpha;
}

}  // namespace

MeshPass::MeshPass()
    : program_(gl::MakeProgram("scene", shaders::kSceneVertex, shaders::kSceneFragment)),
      white_(gl::MakeTexture(1, 1, kWhitePixel, gl::TextureSpace::Srgb, false)) {
  const GLuint program = program_.Get();
  model_ = glGetUniformLocation(program, "u_model");
  normal_matrix_ = glGetUniformLocation(program, "u_normal_matrix");
  view_projection_ = glGetUniformLocation(program, "u_view_projection");
  eye_ = glGetUniformLocation(program, "u_eye");
  light_direction_ = glGetUniformLocation(program, "u_light_direction");
  rim_direction_ = glGetUniformLocation(program, "u_rim_direction");
  tint_ = glGetUniformLocation(program, "u_tint");
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
}

void MeshPass::Draw(const Camera& camera, const Lighting& lighting, FrameStats& stats) {
  struct Translucent {
    const MeshRenderer* renderer;
    const GpuMesh* gpu;
    float depth;
  };
  std::vector<std::pair<const MeshRenderer*, const GpuMesh*>> opaque;
  std::vector<Translucent> translucent;
  const Mat4 view = camera.View();
  for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
    if (!renderer->visible || !renderer->mesh) continue;
    const int layer = renderer->Owner().Layer();
    if (layer < 0 || layer > 31 || ((camera.culling_mask >> layer) & 1u) == 0) continue;
    const GpuMesh& gpu = Upload(renderer->mesh);
    if (!gpu.valid) continue;
    if (IsTranslucent(*renderer, gpu.translucent)) {
      const float depth = (view * Vec4(renderer->GetTransform().Position(), 1)).z;
      translucent.push_back({renderer, &gpu, depth});
    } else {
      opaque.emplace_back(renderer, &gpu);
    }
  }
  if (opaque.empty() && translucent.empty()) return;

  glUseProgram(program_.Get());
  glUniformMatrix4fv(view_projection_, 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
  const Vec3 eye = camera.GetTransform().Position();
  glUniform3fv(eye_, 1, glm::value_ptr(eye));
  const Vec3 light = glm::normalize(lighting.light_direction);
  const Vec3 rim = glm::normalize(lighting.rim_direction);
  glUniform3fv(light_direction_, 1, glm::value_ptr(light));
  glUniform3fv(rim_direction_, 1, glm::value_ptr(rim));
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const auto& [renderer, gpu] : opaque) DrawOne(*renderer, *gpu, stats);

  // Far to near, each over what lies behind it; they do not hide one another.
  std::stable_sort(translucent.begin(), translucent.end(),
                   [](const Translucent& a, const Translucent& b) { return a.depth > b.depth; });
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Translucent& item : translucent) DrawOne(*item.renderer, *item.gpu, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void MeshPass::DrawOne(const MeshRenderer& renderer, const GpuMesh& gpu, FrameStats& stats) {
  const Mesh& mesh = *renderer.mesh;
  const Mat4& model = renderer.GetTransform().LocalToWorld();
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(normal_matrix_, 1, GL_FALSE, glm::value_ptr(normal_matrix));
  const Vec4 tint = LinearTint(renderer.tint);
  glUniform4fv(tint_, 1, glm::value_ptr(tint));
  glBindTexture(GL_TEXTURE_2D, gpu.texture ? gpu.texture : white_.Get());

  if (mesh.double_sided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Fronts wind clockwise on screen in a left-handed space; a mirroring transform turns that
    // over.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
  }

  glBindVertexArray(gpu.vertex_array.Get());
  // What a mesh leaves out comes from constant attributes.
  if (!gpu.has_colors) glVertexAttrib4f(shaders::kColor, 1, 1, 1, 1);
  if (!gpu.has_uvs) glVertexAttrib2f(shaders::kUv, 0, 0);
  if (!gpu.has_surfaces) {
    glVertexAttrib3f(shaders::kSurface, mesh.surface.gloss, mesh.surface.rim, mesh.surface.unlit);
  }
  if (gpu.index_count > 0) {
    glDrawElements(GL_TRIANGLES, gpu.index_count, GL_UNSIGNED_INT, nullptr);
    stats.triangles += gpu.index_count / 3;
  } else {
    glDrawArrays(GL_TRIANGLES, 0, gpu.vertex_count);
    stats.triangles += gpu.vertex_count / 3;
  }
  ++stats.draw_calls;
}

const MeshPass::GpuMesh& MeshPass::Upload(const std::shared_ptr<const Mesh>& mesh) {
  const auto found = meshes_.find(mesh.get());
  // The same address may belong to a new mesh once the old one is gone.
  if (found != meshes_.end() && found->second.source.lock() == mesh) return found->second;
  GpuMesh built = Build(mesh);
  return meshes_.insert_or_assign(mesh.get(), std::move(built)).first->second;
}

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
  AttachAttribute(shaders::kPosition, mesh->positions, gpu.buffers);
  AttachAttribute(shaders::kNormal, mesh->normals, gpu.buffers);
  gpu.has_colors = !mesh->colors.empty();
  gpu.has_uvs = !mesh->uvs.empty();
  gpu.has_surfaces = !mesh->surfaces.empty();
  if (gpu.has_colors) AttachAttribute(shaders::kColor, mesh->colors, gpu.buffers);
  if (gpu.has_uvs) AttachAttribute(shaders::kUv, mesh->uvs, gpu.buffers);
  if (gpu.has_surfaces) AttachAttribute(shaders::kSurface, mesh->surfaces, gpu.buffers);
  if (!mesh->indices.empty()) {
    gpu.buffers.push_back(UploadArray(GL_ELEMENT_ARRAY_BUFFER, mesh->indices));
  }
  glBindVertexArray(0);
  gpu.index_count = static_cast<GLsizei>(mesh->indices.size());
  gpu.vertex_count = static_cast<GLsizei>(mesh->positions.size());
  gpu.translucent = std::any_of(mesh->colors.begin(), mesh->colors.end(),
                                [](const Vec4& color) { return color.w < kOpaqueAlpha; });
  if (!mesh->texture.empty()) gpu.texture = TextureFor(mesh->texture);
  gpu.valid = true;
  return gpu;
}

GLuint MeshPass::TextureFor(const std::string& path) {
  const auto found = textures_.find(path);
  if (found != textures_.end()) return found->second.Get();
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

void MeshPass::UploadAll() {
  for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
    if (renderer->mesh) Upload(renderer->mesh);
  }
}

void MeshPass::ForgetGone() {
  std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine
