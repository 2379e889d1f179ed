// Makes a popup object: a full-screen rectangle with its own canvas, canvas group and the
// animated group its contents go in.
#pragma once

#include "content/ui_kit.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace content {

template <class PopupClass>
PopupClass& MakePopup(engine::GameObject& controller, std::string name) {
  engine::GameObject& object = Cover(controller, std::move(name));
  object.AddComponent<engine::Canvas>().override_sorting = true;
  object.AddComponent<engine::CanvasGroup>();
  PopupClass& popup = object.AddComponent<PopupClass>();
  popup.animatedGroup = Cover(object, "AnimateGroup");
  return popup;
}

}  // namespace content
