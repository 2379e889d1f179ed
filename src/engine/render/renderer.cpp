#include "engine/render/renderer.h"

#include "engine/assets/asset_paths.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_cover.h"
#include "engine/render/fxaa_pass.h"
#include "engine/render/gl.h"
#include "engine/render/line_pass.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/particle_pass.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_view.h"
#include "engine/render/shadow_pass.h"
#include "engine/render/still_layer.h"
#include "engine/render/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

namespace engine {

namespace {

constexpr const char* kFontPath = "fonts/Quicksand-Bold.ttf";
constexpr long long kForgetMeshesEveryFrames = 300;
constexpr int kBytesPerPixel = 4;
// How far the edge smoothing reads from a pixel: the scene is shaded this far under the edge of
// what the canvas hides, so the smoothing near it reads the scene and not the hidden depth's
// blank.
constexpr int kSmoothingReach = 8;
// A camera shows its still meshes from a picture only when they come to this many triangles:
// the picture costs a full-screen copy, which a few props alone do not repay.
constexpr long long kLeastStillTriangles = 2000;
#ifdef NDEBUG
constexpr bool kDrawDebugLines = false;
#else
constexpr bool kDrawDebugLines = true;
#endif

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

float AspectOf(int width, int height) {
  return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

// Sets the depth nearer than anything over the pixels the canvas hides, so that no fragment of
// the scene passes the depth test, and none is shaded, there. `hidden` counts from the lower
// left of `area`; only what lies inside the camera's `rect` is touched.
void HideFromScene(const std::vector<PixelRect>& hidden, const PixelRect& area,
                   const PixelRect& rect) {
  if (hidden.empty()) return;
  glClearDepthf(0);
  for (const PixelRect& pixels : hidden) {
    const int left = std::max(area.x + pixels.x, rect.x);
    const int bottom = std::max(area.y + pixels.y, rect.y);
    const int right = std::min(area.x + pixels.x + pixels.width, rect.x + rect.width);
    const int top = std::min(area.y + pixels.y + pixels.height, rect.y + rect.height);
    if (right <= left || top <= bottom) continue;
    glScissor(left, bottom, right - left, top - bottom);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glClearDepthf(1);
  glScissor(rect.x, rect.y, rect.width, rect.height);
}

// What of a camera's `rect` the canvas hides, in the camera's own pixels; `hidden` counts from
// the lower left of `area`, as in HideFromScene.
CanvasCover CoverOf(const std::vector<PixelRect>& hidden, const PixelRect& area,
                    const PixelRect& rect) {
  CanvasCover cover{{rect.width, rect.height}, {}};
  for (const PixelRect& pixels : hidden) {
    cover.rects.push_back(
        {area.x + pixels.x - rect.x, area.y + pixels.y - rect.y, pixels.width, pixels.height});
  }
  return cover;
}

// Clears a camera's viewport, the current one, for it to draw: the depth, and the colour to
// its background if it takes one.
void ClearCamera(const Camera& camera) {
  glDepthMask(GL_TRUE);
  GLbitfield clear = GL_DEPTH_BUFFER_BIT;
  if (camera.clear_color) {
    const Color& background = camera.background;
    glClearColor(background.r, background.g, background.b, 1);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  glClear(clear);
}

// Clears the current viewport to a colour (premultiplied) and the depth.
void ClearTo(const Color& color) {
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

// A view's meshes are drawn into `scene`, and smoothed into `smoothed` once the cameras have
// been drawn; a view of particles alone, which needs no smoothing, is drawn straight into
// `smoothed`.
struct Renderer::ViewTargets {
  RenderTarget scene{RenderTarget::Depth::kBuffer};
  RenderTarget smoothed{RenderTarget::Depth::kNone};
  bool to_smooth = false;  // this frame, from `scene`
};

Renderer::Renderer(Host& host)
    : host_(host),
      meshes_(std::make_unique<MeshPass>()),
      ui_(std::make_unique<UiPass>(AssetPath(kFontPath))),
      fxaa_(std::make_unique<FxaaPass>()),
      shadows_(std::make_unique<ShadowPass>()),
      particles_(std::make_unique<ParticlePass>(ui_->Sprites())),
      lines_(std::make_unique<LinePass>()),
      unsmoothed_(std::make_unique<RenderTarget>(RenderTarget::Depth::kBuffer)),
      still_pass_(std::make_unique<StillLayerPass>()) {}

Renderer::~Renderer() = default;

void Renderer::WarmUp(const std::vector<Sprite>& sprites, float canvas_units_per_pixel) {
  for (const Sprite& sprite : sprites) ui_->WarmUp(sprite, canvas_units_per_pixel);
  meshes_->UploadAll();
}

void Renderer::Draw(const UiDrawList& ui, float canvas_units_per_pixel) {
  FrameStats stats;
  meshes_->NextFrame();
  const ViewPictures views = DrawViews(ui, canvas_units_per_pixel, stats);
  const glm::ivec2 drawable = host_.DrawableSize();
  const PixelRect& viewport = host_.GameViewport();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  // The whole surface first: the bars, and whatever no camera covers.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawable.x, drawable.y);
  ClearTo(kBarColor);

  const std::vector<PixelRect> hidden =
      canvas_units_per_pixel > 0 ? ui_->Occluders(ui, canvas_units_per_pixel, kSmoothingReach)
                                 : std::vector<PixelRect>{};
  DrawCameras(viewport, hidden, stats);
  SmoothViews(stats);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_SCISSOR_TEST);
  SetViewport(viewport);
  if (canvas_units_per_pixel > 0) ui_->Draw(ui, canvas_units_per_pixel, viewport, views, stats);
  glDisable(GL_SCISSOR_TEST);

  ui_->EndFrame();
  for (auto kept = still_layers_.begin(); kept != still_layers_.end();) {
    kept = std::exchange(kept->second.used, false) ? std::next(kept) : still_layers_.erase(kept);
  }
  if (++frames_ % kForgetMeshesEveryFrames == 0) meshes_->ForgetGone();
  last_frame_ = stats;
}

ViewPictures Renderer::DrawViews(const UiDrawList& ui, float canvas_units_per_pixel,
                                 FrameStats& stats) {
  ViewPictures pictures;
  if (canvas_units_per_pixel <= 0) return pictures;
  size_t used = 0;
  glEnable(GL_SCISSOR_TEST);
  for (const UiDrawItem& item : ui) {
    const Camera* camera = item.camera.TryGet();
    if (item.kind != UiDrawItem::Kind::View || item.color.a <= 0 || !camera) continue;
    if (!camera->IsActiveAndEnabled()) continue;
    const int width = static_cast<int>(std::lround(item.drawn_size.x / canvas_units_per_pixel));
    const int height = static_cast<int>(std::lround(item.drawn_size.y / canvas_units_per_pixel));
    if (width <= 0 || height <= 0) continue;
    const SceneView view = SceneView::Of(*camera, AspectOf(width, height));
    const SceneContents contents = GatherScene(view, CanvasCover{{width, height}, {}});
    // A clear view with nothing in it, such as the confetti's once it has fallen, shows nothing.
    if (!contents.meshes && !contents.particles && !camera->clear_color) continue;
    if (used == views_.size()) views_.push_back(std::make_unique<ViewTargets>());
    ViewTargets& targets = *views_[used++];
    const bool smooth = smooth_edges_ && targets.smoothed.Bind(width, height);
    RenderTarget& drawn = smooth && !contents.meshes ? targets.smoothed : targets.scene;
    if (!drawn.Bind(width, height)) continue;
    // A camera that keeps its colour shows the canvas below through what it does not cover.
    ClearTo(camera->clear_color ? camera->background : Color{0, 0, 0, 0});
    DrawGathered(view, stats);
    targets.to_smooth = smooth && contents.meshes;
    pictures[&item] = smooth ? targets.smoothed.Texture() : drawn.Texture();
  }
  // Views that closed let their pictures go.
  views_.resize(used);
  glDisable(GL_SCISSOR_TEST);
  return pictures;
}

void Renderer::SmoothViews(FrameStats& stats) {
  for (const std::unique_ptr<ViewTargets>& targets : views_) {
    if (!std::exchange(targets->to_smooth, false)) continue;
    const RenderTarget& scene = targets->scene;
    if (targets->smoothed.Bind(scene.Width(), scene.Height())) {
      fxaa_->Draw(scene.Texture(), scene.Width(), scene.Height(), stats);
    }
  }
}

void Renderer::DrawCameras(const PixelRect& viewport, const std::vector<PixelRect>& hidden,
                           FrameStats& stats) {
  std::vector<const Camera*> cameras;
  for (const Camera* camera : Camera::AllByDepth()) {
    if (!camera->offscreen) cameras.push_back(camera);
  }
  if (cameras.empty()) return;

  // Smoothed, the cameras draw into a picture of the viewport first.
  RenderTarget* const unsmoothed = smooth_edges_ ? unsmoothed_.get() : nullptr;
  const bool smooth = unsmoothed && unsmoothed->Bind(viewport.width, viewport.height);
  const PixelRect area = smooth ? PixelRect{0, 0, viewport.width, viewport.height} : viewport;
  const auto bind_target = [&] {
    if (smooth) {
      unsmoothed->Bind(viewport.width, viewport.height);
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
  };
  bind_target();
  if (smooth) ClearTo(kBarColor);
  glEnable(GL_SCISSOR_TEST);
  for (const Camera* camera : cameras) {
    const PixelRect rect = CameraPixels(camera->viewport, area);
    if (rect.width <= 0 || rect.height <= 0) continue;
    SetViewport(rect);
    const SceneView view = SceneView::Of(*camera, AspectOf(rect.width, rect.height));
    GatherScene(view, CoverOf(hidden, area, rect));
    const bool still_shown = ShowStill(*camera, view, rect, bind_target, stats);
    if (!still_shown) ClearCamera(*camera);
    HideFromScene(hidden, area, rect);
    DrawGathered(view, stats, still_shown);
  }
  if (smooth) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SetViewport(viewport);
    HideFromScene(hidden, viewport, viewport);
    fxaa_->Draw(unsmoothed->Texture(), viewport.width, viewport.height, stats);
  }
  glDisable(GL_SCISSOR_TEST);
}

Renderer::SceneContents Renderer::GatherScene(const SceneView& view, const CanvasCover& cover) {
  meshes_->Gather(view, cover);
  particles_->Gather(view);
  return {!meshes_->Empty(), particles_->SystemCount() > 0};
}

bool Renderer::ShowStill(const Camera& camera, const SceneView& view, const PixelRect& rect,
                         const std::function<void()>& bind_target, FrameStats& stats) {
  if (!camera.clear_color) return false;
  StillLayer& layer = StillLayerOf(camera);
  const StillLayer::View seen{view.view_projection, view.eye, lighting_, camera.background, rect};
  if (!layer.Settled(seen, meshes_->Frame())) return false;
  MeshPass::StillSet still = meshes_->Still();
  if (still.triangles < kLeastStillTriangles) return false;
  if (!layer.Shows(still.members)) {
    const bool made = layer.BeginDrawing(std::move(still.members));
    if (made) meshes_->DrawOpaque(view, lighting_, stats, MeshPass::OpaquePart::kStill);
    bind_target();
    SetViewport(rect);
    if (!made) return false;
  }
  still_pass_->Draw(layer, stats);
  return true;
}

StillLayer& Renderer::StillLayerOf(const Camera& camera) {
  KeptStillLayer& kept = still_layers_[&camera];
  if (!kept.layer) kept.layer = std::make_unique<StillLayer>();
  kept.used = true;
  return *kept.layer;
}

void Renderer::DrawGathered(const SceneView& view, FrameStats& stats, bool still_shown) {
  meshes_->DrawOpaque(view, lighting_, stats,
                      still_shown ? MeshPass::OpaquePart::kMoving : MeshPass::OpaquePart::kAll);
  shadows_->Draw(view, stats);
  DrawTranslucent(view, stats);
  if (kDrawDebugLines) lines_->Draw(view, stats);
}

void Renderer::DrawTranslucent(const SceneView& view, FrameStats& stats) {
  // Both lists run far to near: merged, in runs of one kind.
  const size_t mesh_count = meshes_->TranslucentCount();
  const size_t system_count = particles_->SystemCount();
  size_t mesh = 0;
  size_t system = 0;
  const auto mesh_next = [&] {
    if (mesh == mesh_count) return false;
    return system == system_count ||
           meshes_->TranslucentDepth(mesh) >= particles_->SystemDepth(system);
  };
  while (mesh < mesh_count || system < system_count) {
    if (mesh_next()) {
      const size_t from = mesh;
      while (mesh_next()) ++mesh;
      meshes_->DrawTranslucent(from, mesh, view, lighting_, stats);
    } else {
      const size_t from = system;
      while (system < system_count && !mesh_next()) ++system;
      particles_->Draw(from, system, view, stats);
    }
  }
}

void Renderer::Finish() { glFinish(); }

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
