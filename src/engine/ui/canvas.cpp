#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

namespace {
// Enabled canvases in the order they were enabled; cleared with the world.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  static const bool reset_registered = [] {
    World::OnTearDown([] { canvases.clear(); });
    return true;
  }();
  (void)reset_registered;
  return canvases;
}
}  // namespace

void Canvas::Awake() { RectTransform::Of(Owner()); }

void Canvas::OnEnable() {
  EnabledCanvases().push_back(this);
  // Sized at once, so that what is shown and used in the same call already has its layout.
  if (IsRoot()) {
    RectTransform::Of(Owner()).SetRootSize(SizeFor(GetWorld().GetInput().ScreenSize()));
  }
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

Canvas* Canvas::ParentCanvas() const {
  for (const GameObject* at = Owner().Parent(); at; at = at->Parent()) {
    for (const auto& component : at->Components()) {
      auto* canvas = dynamic_cast<Canvas*>(component.get());
      if (canvas && canvas->Enabled()) return canvas;
    }
  }
  return nullptr;
}

int Canvas::EffectiveOrder() const {
  const Canvas* parent = ParentCanvas();
  return override_sorting || !parent ? sorting_order : parent->EffectiveOrder();
}

float Canvas::UnitsPerPixel(const Vec2& screen) {
  if (screen.x <= 0 || screen.y <= 0) return 1;
  return std::max(kReferenceSize.x / screen.x, kReferenceSize.y / screen.y);
}

const std::vector<Canvas*>& Canvas::Roots() {
  static std::vector<Canvas*> roots;
  roots.clear();
  for (Canvas* canvas : EnabledCanvases()) {
    if (canvas->IsRoot()) roots.push_back(canvas);
  }
  return roots;
}

}  // namespace engine
