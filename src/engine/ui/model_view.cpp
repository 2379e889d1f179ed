/*
 * Marks the shown camera as offscreen and turns the rectangle into two textured triangles that
 * carry the camera's handle to the renderer.
 */
#include "engine/ui/model_view.h"

#include "engine/scene/game_object.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ModelView::SetCamera(Camera& shown) {
  camera_ = Handle<Camera>(shown);
  shown.offscreen = true;
}

void ModelView::Awake() {
  // Sets the flag for a camera that reached the handle without SetCamera, such as one remapped in
  // a clone.
  if (Camera* shown = camera_.TryGet()) shown->offscreen = true;
}

bool ModelView::BuildDrawItem(UiDrawItem& item) const {
  if (!camera_) return false;
  const engine::Rect rect = Rect().LocalRect();
  if (rect.size.x <= 0 || rect.size.y <= 0) return false;
  const Mat4& world = GetTransform().LocalToWorld();
  // The fractions of the rectangle double as texture coordinates, so the picture spans it exactly
  // once.
  const auto corner = [&](float x, float y) {
    const Vec2 local = rect.min + rect.size * Vec2(x, y);
    return UiVertex{Vec2(world * Vec4(local, 0, 1)), {x, y}};
  };
  const UiVertex lower_left = corner(0, 0);
  const UiVertex lower_right = corner(1, 0);
  const UiVertex upper_right = corner(1, 1);
  const UiVertex upper_left = corner(0, 1);
  item.kind = UiDrawItem::Kind::View;
  item.color = color;
  item.camera = camera_;
  // The matrix columns' lengths are the world scale: 200 units wide at scale 1.5 is drawn 300
  // wide.
  item.drawn_size = {glm::length(Vec2(world[0])) * rect.size.x,
                     glm::length(Vec2(world[1])) * rect.size.y};
  item.triangles = {lower_left, lower_right, upper_right, lower_left, upper_right, upper_left};
  return true;
}

}  // namespace engine
