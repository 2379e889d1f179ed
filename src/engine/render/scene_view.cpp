/*
 * Copies a camera's matrices, eye and axes into a SceneView, which then tells by layer and by box
 * what a picture can leave out. The tests never go back to the camera, so one that moves needs a
 * new view.
 */
#include "engine/render/scene_view.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {
constexpr int kLayers = 32;
}  // namespace

SceneView SceneView::Of(const Camera& camera, float aspect) {
  SceneView seen;
  const Transform& transform = camera.GetTransform();
  seen.view = camera.View();
  seen.projection = camera.ProjectionFor(aspect);
  seen.view_projection = seen.projection * seen.view;
  seen.eye = transform.Position();
  seen.forward = transform.Forward();
  seen.right = transform.Right();
  seen.up = transform.Up();
  seen.culling_mask = camera.culling_mask;
  return seen;
}

bool SceneView::Sees(const GameObject& object) const {
  const int layer = object.Layer();
  // Shifting by a negative count or by 32 and more is undefined, hence the range test first.
  return layer >= 0 && layer < kLayers && ((culling_mask >> layer) & 1u) != 0;
}

bool SceneView::MayShow(const Mat4& model, const Vec3& min, const Vec3& max) const {
  const Mat4 to_clip = view_projection * model;
  // Per side of the view (left, right, bottom, top, near, far): how many corners lie beyond it.
  int beyond[6] = {0, 0, 0, 0, 0, 0};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                     corner & 4 ? max.z : min.z};
    const Vec4 clip = to_clip * Vec4(local, 1);
    // Compared with w undivided: a corner behind the eye has a negative w, and dividing would flip
    // its side.
    beyond[0] += clip.x < -clip.w;
    beyond[1] += clip.x > clip.w;
    beyond[2] += clip.y < -clip.w;
    beyond[3] += clip.y > clip.w;
    beyond[4] += clip.z < -clip.w;
    beyond[5] += clip.z > clip.w;
  }
  for (int count : beyond) {
    // A box split between two sides, four corners beyond each, still passes: doubt means drawing.
    if (count == 8) return false;
  }
  return true;
}

}  // namespace engine
