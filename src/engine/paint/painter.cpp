#include "engine/paint/painter.h"

#include "engine/input/input.h"
#include "engine/paint/paintable.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Texture area below which a triangle counts as pinned to one texture point.
constexpr float kPointArea = 1e-9f;

// Whether the struck triangle spreads over the texture. A part whose corners all share one
// texture point (a nose or an ear of a plain colour) takes no ink: a dab there would colour the
// whole part and every other part pinned to that point.
bool TakesInk(const RaycastHit& hit) {
  const auto* collider = dynamic_cast<const MeshCollider*>(hit.collider);
  if (!collider || !collider->mesh || hit.triangle_index < 0) return false;
  const Mesh& mesh = *collider->mesh;
  const size_t first = static_cast<size_t>(hit.triangle_index) * 3;
  if (first + 2 >= mesh.indices.size()) return false;
  Vec2 corner[3];
  for (size_t k = 0; k < 3; ++k) {
    const std::uint32_t index = mesh.indices[first + k];
    if (index >= mesh.uvs.size()) return false;
    corner[k] = mesh.uvs[index];
  }
  const Vec2 ab = corner[1] - corner[0];
  const Vec2 ac = corner[2] - corner[0];
  return std::abs(ab.x * ac.y - ab.y * ac.x) > kPointArea;
}

// How far the finger at this screen point moved over this frame (the mouse is a touch too).
Vec2 MovedThisFrame(const Input& input, const Vec2& screen) {
  for (const Touch& touch : input.Touches()) {
    if (touch.position == screen) return touch.delta;
  }
  return {0, 0};
}

}  // namespace

void Painter::Update() {
  const Input& input = GetWorld().GetInput();
  Camera* view = camera ? &camera.Get() : Camera::Main();
  if (!input.GetMouseButton(0) || !view) {
    last_.reset();
    return;
  }
  const Vec2 screen = input.MousePosition();
  if (!last_) {
    // A painter shown on seeing the press runs first a frame after it: the finger's move over
    // this frame is walked too, so the start of a swipe is not cut off.
    last_ = Cast(*view, screen - MovedThisFrame(input, screen));
    Stroke(*last_, *last_);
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
      surface && surface->IsActiveAndEnabled() && TakesInk(*hit)) {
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
