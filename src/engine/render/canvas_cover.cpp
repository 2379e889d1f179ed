#include "engine/render/canvas_cover.h"

#include "engine/render/scene_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Nearer the eye than this, in clip space, a corner has no dependable place on screen.
constexpr float kLeastDepth = 1e-4f;

// Whether [low, high] holds the centre of a pixel: a triangle makes fragments only where it
// covers pixels' centres.
bool HoldsAPixelCentre(float low, float high) {
  return std::ceil(low - 0.5f) <= std::floor(high - 0.5f);
}

}  // namespace

bool CanvasCover::Hides(const SceneView& view, const Mat4& model, const Vec3& min,
                        const Vec3& max) const {
  if (picture.x <= 0 || picture.y <= 0) return false;
  const Mat4 to_clip = view.view_projection * model;
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                     corner & 4 ? max.z : min.z};
    const Vec4 clip = to_clip * Vec4(local, 1);
    if (clip.w < kLeastDepth) return false;
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(picture);
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  if (!HoldsAPixelCentre(low.x, high.x) || !HoldsAPixelCentre(low.y, high.y)) return true;
  return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& rect) {
    return rect.Contains(low) && rect.Contains(high);
  });
}

}  // namespace engine
