#include "engine/ui/canvas_space_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace engine {

void CanvasSpaceCamera::LateUpdate() {
  auto* camera = Owner().GetComponent<Camera>();
  if (!camera || !canvas) return;
  // The root canvas spans (0, 0) to its size in world units, y up.
  GameObject* root = &canvas->Owner();
  while (root->Parent() && root->Parent()->GetComponent<RectTransform>()) root = root->Parent();
  const Vec2 size = RectTransform::Of(*root).Size();
  // A narrow lens from afar sees the canvas's plane whole and hardly bends what stands off it.
  const float distance = size.y / 2 / std::tan(glm::radians(field_of_view / 2));
  camera->orthographic = false;
  camera->field_of_view = field_of_view;
  const Vec3 middle{size.x / 2, size.y / 2, 0};
  GetTransform().SetPosition(middle - Vec3(0, 0, distance));
  GetTransform().LookAt(middle);
  camera->near_clip = distance / 2;
  camera->far_clip = distance * 2;
}

}  // namespace engine
