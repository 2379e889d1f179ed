#include "engine/render/renderer.h"

#include "engine/assets/asset_paths.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr const char* kFontPath = "fonts/Quicksand-Bold.ttf";
constexpr long long kForgetMeshesEveryFrames = 300;
constexpr int kBytesPerPixel = 4;

// A camera's viewport (fractions of the screen) as pixels of the drawable.
PixelRect CameraPixels(const Vec4& fraction, const PixelRect& viewport) {
  const auto at = [](float share, int length) {
    return static_cast<int>(std::lround(share * static_cast<float>(length)));
  };
  const int left = std::clamp(at(fraction.x, viewport.width), 0, viewport.width);
  const int bottom = std::clamp(at(fraction.y, viewport.height), 0, viewport.height);
  const int right = std::clamp(at(fraction.x + fraction.z, viewport.width), left, viewport.width);
  const int top = std::clamp(at(fraction.y + fraction.w, viewport.height), bottom, viewport.height);
  return {viewport.x + left, viewport.y + bottom, right - left, top - bottom};
}

void SetViewport(const PixelRect& rect) {
  glViewport(rect.x, rect.y, rect.width, rect.height);
  glScissor(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

Renderer::Renderer(Host& host)
    : host_(host),
      meshes_(std::make_unique<MeshPass>()),
      ui_(std::make_unique<UiPass>(AssetPath(kFontPath))) {}

Renderer::~Renderer() = default;

void Renderer::WarmUp(const std::vector<Sprite>& sprites, float canvas_units_per_pixel) {
  for (const Sprite& sprite : sprites) ui_->WarmUp(sprite, canvas_units_per_pixel);
  meshes_->UploadAll();
}

void Renderer::AdoptSprite(const std::string& path, const PixelImage& image) {
  ui_->Sprites().Adopt(path, image);
}

void Renderer::Draw(const UiDrawList& ui, float canvas_units_per_pixel) {
  FrameStats stats;
  const glm::ivec2 drawable = host_.DrawableSize();
  const PixelRect& viewport = host_.GameViewport();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  // The whole surface first: the bars, and whatever no camera covers.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawable.x, drawable.y);
  glDepthMask(GL_TRUE);
  glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glEnable(GL_SCISSOR_TEST);
  for (const Camera* camera : Camera::AllByDepth()) {
    const PixelRect rect = CameraPixels(camera->viewport, viewport);
    if (rect.width <= 0 || rect.height <= 0) continue;
    SetViewport(rect);
    GLbitfield clear = GL_DEPTH_BUFFER_BIT;
    if (camera->clear_color) {
      const Color& background = camera->background;
      glClearColor(background.r, background.g, background.b, 1);
      clear |= GL_COLOR_BUFFER_BIT;
    }
    glClear(clear);
    meshes_->Draw(*camera, lighting_, stats);
  }

  SetViewport(viewport);
  if (canvas_units_per_pixel > 0) ui_->Draw(ui, canvas_units_per_pixel, viewport, stats);
  glDisable(GL_SCISSOR_TEST);

  ui_->EndFrame();
  if (++frames_ % kForgetMeshesEveryFrames == 0) meshes_->ForgetGone();
  last_frame_ = stats;
}

PixelImage Renderer::ReadPixels() const {
  const glm::ivec2 size = host_.DrawableSize();
  PixelImage image;
  image.width = size.x;
  image.height = size.y;
  const size_t row_bytes = static_cast<size_t>(size.x) * kBytesPerPixel;
  std::vector<std::uint8_t> bottom_up(row_bytes * static_cast<size_t>(size.y));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  image.rgba.resize(bottom_up.size());
  for (size_t row = 0; row < static_cast<size_t>(size.y); ++row) {
    std::memcpy(image.rgba.data() + row * row_bytes,
                bottom_up.data() + (static_cast<size_t>(size.y) - 1 - row) * row_bytes, row_bytes);
  }
  // The window is opaque whatever alpha the blending left behind.
  for (size_t at = 3; at < image.rgba.size(); at += kBytesPerPixel) image.rgba[at] = 255;
  return image;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
  return SavePng(file, ReadPixels());
}

}  // namespace engine
