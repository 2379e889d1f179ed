#include "engine/paint/painter.h"

#include "engine/input/input.h"
#include "engine/paint/paintable.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Painter::Update() {
  const Input& input = GetWorld().GetInput();
  Camera* view = camera ? &camera.Get() : Camera::Main();
  if (!input.GetMouseButton(0) || !view) {
    last_.reset();
    return;
  }
  const Vec2 screen = input.MousePosition();
  if (!last_) {
    last_ = Cast(*view, screen);
    Stroke(*last_, *last_);
    return;
  }
  // The path since the last frame, walked in steps no longer than `screen_step`.
  const Vec2 start = last_->screen;
  const float length = glm::length(screen - start);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(screen_step, 0.1f))));
  for (int step = 1; step <= steps; ++step) {
    const Mark next = Cast(*view, start + (screen - start) * (static_cast<float>(step) / steps));
    Stroke(*last_, next);
    last_ = next;
  }
}

Painter::Mark Painter::Cast(const Camera& view, const Vec2& screen) const {
  Mark mark{screen, {}, {0, 0}};
  const auto hit = PhysicsWorld::Of(GetWorld()).Raycast(view.ScreenPointToRay(screen));
  if (!hit) return mark;
  if (auto* surface = hit->Object().GetComponent<Paintable>();
      surface && surface->IsActiveAndEnabled()) {
    mark.surface = surface;
    mark.uv = hit->texture_coord;
  }
  return mark;
}

void Painter::Stroke(const Mark& from, const Mark& to) {
  if (!to.surface) return;
  Paintable& surface = to.surface.Get();
  const bool joined =
      from.surface && &from.surface.Get() == &surface && glm::length(to.uv - from.uv) <= seam_jump;
  surface.PaintLine(joined ? from.uv : to.uv, to.uv, brush);
}

}  // namespace engine
