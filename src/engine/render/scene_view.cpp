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
  return layer >= 0 && layer < kLayers && ((culling_mask >> layer) & 1u) != 0;
}

}  // namespace engine
