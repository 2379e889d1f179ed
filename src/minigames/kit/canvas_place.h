// Where a widget stands within its parent, for widgets that are moved by hand: a canvas object's
// anchored position (the canvas's layout turns it into the local position each frame, so that
// is what must move), or a plain object's local x and y.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace CanvasPlace {

inline engine::Vec2 Get(const engine::GameObject& object) {
  if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
    return rect->anchored_position;
  }
  return engine::Vec2(object.GetTransform().LocalPosition());
}

inline void Set(engine::GameObject& object, const engine::Vec2& place) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    rect->anchored_position = place;
    return;
  }
  const engine::Vec3 local = object.GetTransform().LocalPosition();
  object.GetTransform().SetLocalPosition({place.x, place.y, local.z});
}

}  // namespace CanvasPlace
