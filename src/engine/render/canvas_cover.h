// What of a camera's picture a mesh can show in: the picture's pixels, less the parts that
// solid canvas panels cover. The renderer keeps the scene from being shaded under the panels
// (see Renderer's HideFromScene); a mesh that lies wholly under one, or so small on screen that
// it covers no pixel's centre (a part scaled down to hide it), shows nothing at all and is left
// out before its triangles cost anything.
#pragma once

#include "engine/host/viewport.h"
#include "engine/math/types.h"

#include <vector>

namespace engine {

struct SceneView;

struct CanvasCover {
  glm::ivec2 picture{0, 0};      // the camera's picture, in pixels; none: nothing is left out
  std::vector<PixelRect> rects;  // covered, in its pixels from its lower left

  // Whether a box in an object's space, placed by `model`, can show nothing in the picture:
  // never when any of it lies behind the eye, where it has no place on screen.
  bool Hides(const SceneView& view, const Mat4& model, const Vec3& min, const Vec3& max) const;
};

}  // namespace engine
