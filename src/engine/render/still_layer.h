// A picture of the meshes one camera sees standing still, colour and depth, drawn once and
// shown at the start of each frame in place of clearing, so that only what moves is drawn on
// it. On a software renderer a room of furniture costs the sorting of thousands of triangles
// and the shading of most of the screen every frame; shown from its picture, it costs one
// full-screen copy, shaded on every core.
//
// The picture is used once the camera's view has held for as long as a mesh must to count as
// still, and drawn again whenever the still meshes change (one joins, moves or goes). Meshes
// are opaque in it and nearest wins, as when drawn with the rest: the frame looks the same.
#pragma once

#include "engine/host/viewport.h"
#include "engine/math/types.h"
#include "engine/render/gl.h"
#include "engine/render/lighting.h"
#include "engine/render/render_target.h"
#include "engine/render/still_tracker.h"

#include <vector>

namespace engine {

struct FrameStats;

class StillLayer {
 public:
  // What, besides the meshes, the picture depends on.
  struct View {
    Mat4 view_projection{1};
    Vec3 eye{0, 0, 0};
    Lighting lighting;
    Color background;
    // Where the camera draws in its target. The meshes are drawn at the same place in the
    // picture, which reaches as far, so that every triangle covers the very pixels it covers
    // when drawn with the rest.
    PixelRect rect;
    friend bool operator==(const View&, const View&) = default;
  };

  // Notes the camera's view this frame; true once it has held long enough to draw from.
  bool Settled(const View& view, long long frame);
  // Whether the picture shows these still meshes from the settled view.
  bool Shows(const std::vector<StillTracker::Member>& members) const;
  // Makes the picture and draws into it over the view's rect, cleared to its background, for
  // these meshes to be drawn; false when the driver cannot make it.
  bool BeginDrawing(std::vector<StillTracker::Member> members);

  GLuint ColorTexture() const { return picture_.Texture(); }
  GLuint DepthTexture() const { return picture_.DepthTexture(); }

 private:
  View view_;
  long long view_since_ = 0;
  bool drawn_ = false;
  std::vector<StillTracker::Member> members_;  // those the picture shows
  RenderTarget picture_{RenderTarget::Depth::kTexture};
};

// Draws a still layer's picture, colour and depth, over the current viewport, the rect of the
// layer's view, replacing what is there.
class StillLayerPass {
 public:
  StillLayerPass();

  void Draw(const StillLayer& layer, FrameStats& stats);

 private:
  gl::Program program_;
  gl::VertexArray empty_;  // the triangle's corners come from the vertex index
};

}  // namespace engine
