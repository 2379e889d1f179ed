// The small forward renderer. Each frame: the cameras that canvas views show, each into a
// picture of its view's size; then every other enabled camera by depth, clearing its part of the
// game viewport and drawing what its culling mask takes (opaque meshes, blob shadows, then
// translucent meshes and particles far to near), its edges smoothed on the way to the screen.
// A camera whose view holds still shows the opaque meshes that stand still from a picture of
// them, in place of clearing, and draws only the rest (see StillLayer);
// then the canvas over all of them. Everything it needs from disk it reads on first use, or
// ahead of time in WarmUp, and keeps. Make it after the host and let it go first: it lives in
// the host's GL context.
#pragma once

#include "engine/assets/image_decoder.h"
#include "engine/assets/sprite.h"
#include "engine/render/frame_stats.h"
#include "engine/render/lighting.h"
#include "engine/ui/draw_list.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
struct CanvasCover;
class Host;
class MeshPass;
class UiPass;
class FxaaPass;
class ShadowPass;
class ParticlePass;
class LinePass;
class RenderTarget;
class StillLayer;
class StillLayerPass;
struct SceneView;
struct PixelRect;

class Renderer {
 public:
  // The colour of the bars beside a game viewport narrower than the window: a dark plum.
  static constexpr Color kBarColor{0.16f, 0.08f, 0.14f, 1};

  // Compiles its shaders and opens the font (assets/fonts). Throws AssetError when the font is
  // missing, std::runtime_error when a shader does not build.
  explicit Renderer(Host& host);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Reads and rasterises these sprites at their natural size, and uploads the meshes of every
  // enabled mesh renderer, so the first frames that show them read no file.
  void WarmUp(const std::vector<Sprite>& sprites, float canvas_units_per_pixel);

  // Draws a frame into the host's back buffer: the cameras, then the canvas.
  void Draw(const UiDrawList& ui, float canvas_units_per_pixel);
  FrameStats LastFrame() const { return last_frame_; }
  // Waits until the GPU has drawn everything asked of it, for timing a frame.
  void Finish();

  // Smooths the edges of the scene (on by default); off draws the cameras straight to the screen.
  void SetSmoothEdges(bool smooth) { smooth_edges_ = smooth; }
  bool SmoothEdges() const { return smooth_edges_; }

  // Writes the frame just drawn (call before Host::Present), the whole surface with its bars,
  // as a PNG. False, with a warning logged, when it cannot.
  bool SaveScreenshot(const std::filesystem::path& file);
  // The frame just drawn, as pixels in rows from the top.
  PixelImage ReadPixels() const;

  Lighting& GetLighting() { return lighting_; }

 private:
  // The two pictures of a canvas view: the scene as drawn, and smoothed.
  struct ViewTargets;

  // Draws the cameras of the list's view items, each into its own picture; those with meshes
  // are smoothed by SmoothViews.
  std::unordered_map<const UiDrawItem*, unsigned> DrawViews(const UiDrawList& ui,
                                                            float canvas_units_per_pixel,
                                                            FrameStats& stats);
  // Smooths the views' pictures drawn this frame. It runs after the cameras have drawn: a
  // software renderer must finish a picture before it can be read, and by then the views'
  // pictures are finished while the cameras' scene was being sorted, instead of that thread
  // waiting for each.
  void SmoothViews(FrameStats& stats);
  // Draws every on-screen camera into the game viewport, leaving unshaded what the canvas
  // hides (pixels of the viewport, from its lower left).
  void DrawCameras(const PixelRect& viewport, const std::vector<PixelRect>& hidden,
                   FrameStats& stats);
  // Drawing a view of the scene in two halves: gathering what it holds, and drawing what was
  // gathered into the current viewport.
  // Meshes have edges to smooth; particles are soft already.
  struct SceneContents {
    bool meshes = false;
    bool particles = false;
  };
  SceneContents GatherScene(const SceneView& view, const CanvasCover& cover);
  // `still_shown`: the opaque meshes that stand still are on the target already, from a still
  // layer.
  void DrawGathered(const SceneView& view, FrameStats& stats, bool still_shown = false);
  // Shows what of the camera's gathered view stands still from its still layer, in place of
  // clearing its viewport `rect`, drawing the layer anew when that changed (`bind_target` then
  // makes the camera's target current again). False when the camera draws all it sees this
  // frame: it keeps what lies below, its view is moving, or too little stands still.
  bool ShowStill(const Camera& camera, const SceneView& view, const PixelRect& rect,
                 const std::function<void()>& bind_target, FrameStats& stats);
  StillLayer& StillLayerOf(const Camera& camera);
  // The translucent meshes and particle systems gathered, together from far to near.
  void DrawTranslucent(const SceneView& view, FrameStats& stats);

  Host& host_;
  Lighting lighting_;
  bool smooth_edges_ = true;
  std::unique_ptr<MeshPass> meshes_;
  std::unique_ptr<UiPass> ui_;
  std::unique_ptr<FxaaPass> fxaa_;
  std::unique_ptr<ShadowPass> shadows_;
  std::unique_ptr<ParticlePass> particles_;
  std::unique_ptr<LinePass> lines_;
  // The cameras' scene, with depth, before it is smoothed onto the screen: the size of the
  // game viewport.
  std::unique_ptr<RenderTarget> unsmoothed_;
  std::unique_ptr<StillLayerPass> still_pass_;
  struct KeptStillLayer {
    std::unique_ptr<StillLayer> layer;
    bool used = false;  // this frame
  };
  std::unordered_map<const Camera*, KeptStillLayer> still_layers_;
  std::vector<std::unique_ptr<ViewTargets>> views_;  // by the order of the view items
  FrameStats last_frame_;
  long long frames_ = 0;
};

}  // namespace engine
