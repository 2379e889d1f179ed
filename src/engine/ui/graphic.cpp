/*
 * Resolves a graphic's rectangle and canvas from its owner, and draws nothing by default.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::Rect() const { return RectTransform::Of(Owner()); }

Canvas* Graphic::GetCanvas() const {
  // Starts at the graphic's own object and passes over disabled canvases to an enabled one higher
  // up.
  for (const GameObject* at = &Owner(); at; at = at->Parent()) {
    auto* canvas = at->GetComponent<Canvas>();
    if (canvas && canvas->Enabled()) return canvas;
  }
  return nullptr;
}

bool Graphic::BuildDrawItem(UiDrawItem&) const { return false; }

}  // namespace engine
