/*
 * Tests boxes on the canvas against each other and reports the pairs that touch. Colliders join
 * and leave the world's list as they are enabled and disabled. Each check turns every listed box
 * into four world corners, runs the separating axis test on the pairs that qualify, and hands the
 * result to `pairs_`, which has callbacks for enter and exit but none for stay.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Below this a box's area counts as none: a popup scaled to nothing overlaps nothing.
constexpr float kFlatArea = 1e-6f;

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

float Area(const Quad& quad) {
  float twice = 0;
  // The shoelace sum is twice the area, signed by winding. Corners (0,0), (0,2), (3,2), (3,0) give
  // 0 - 6 - 6 + 0 = -12, hence an area of 6.
  for (size_t i = 0; i < quad.size(); ++i) twice += Cross(quad[i], quad[(i + 1) % quad.size()]);
  return std::abs(twice) * 0.5f;
}

// Whether some edge normal of `edges` parts the two shapes' shadows.
bool SeparatedAlongEdgesOf(const Quad& edges, const Quad& a, const Quad& b) {
  for (size_t i = 0; i < edges.size(); ++i) {
    const Vec2 edge = edges[(i + 1) % edges.size()] - edges[i];
    const Vec2 axis{-edge.y, edge.x};
    // Two equal corners give a zero axis. Every projection on it would be 0, and the test below
    // would wrongly call the shapes separated.
    if (glm::dot(axis, axis) <= 0) continue;
    float low_a = glm::dot(axis, a[0]);
    float high_a = low_a;
    float low_b = glm::dot(axis, b[0]);
    float high_b = low_b;
    for (size_t k = 1; k < a.size(); ++k) {
      low_a = std::min(low_a, glm::dot(axis, a[k]));
      high_a = std::max(high_a, glm::dot(axis, a[k]));
      low_b = std::min(low_b, glm::dot(axis, b[k]));
      high_b = std::max(high_b, glm::dot(axis, b[k]));
    }
    // Equal ends count as parted, so boxes that only touch do not overlap. The axis needs no
    // normalizing, since both ranges are stretched alike.
    if (high_a <= low_b || high_b <= low_a) return true;
  }
  return false;
}
}  // namespace

bool QuadsOverlap(const Quad& a, const Quad& b) {
  // A box shrunk to a point has no usable edges, and inside the other box nothing would part them,
  // so it must be turned away here.
  if (Area(a) < kFlatArea || Area(b) < kFlatArea) return false;
  return !SeparatedAlongEdgesOf(a, a, b) && !SeparatedAlongEdgesOf(b, a, b);
}

void Collider2D::OnEnable() { PhysicsWorld::Of(GetWorld()).Add(*this); }

void Collider2D::OnDisable() {
  if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld())) physics->Remove(*this);
}

Quad Collider2D::WorldCorners() const {
  Vec2 low = offset - size * 0.5f;
  Vec2 high = offset + size * 0.5f;
  const auto* rect = fit_rect ? Owner().GetComponent<RectTransform>() : nullptr;
  if (rect) {
    const Rect local = rect->LocalRect();
    low = local.min;
    high = local.Max();
  }
  const Mat4& world = GetTransform().LocalToWorld();
  // Neighbours in this list must share a side, because the area and the edge normals are taken
  // from consecutive corners.
  const Vec2 local_corners[4] = {low, {low.x, high.y}, high, {high.x, low.y}};
  Quad corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] = Vec2(world * Vec4(local_corners[i], 0, 1));
  }
  return corners;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  return QuadsOverlap(WorldCorners(), other.WorldCorners());
}

// ---------------------------------------------------------------- the checks

Triggers2D::Triggers2D(World& world)
    : pairs_(world, {{&Component::OnTriggerEnter2D, "OnTriggerEnter2D"},
                     {},
                     {&Component::OnTriggerExit2D, "OnTriggerExit2D"}}) {}

void Triggers2D::Add(Collider2D& collider) { colliders_.emplace_back(collider); }

void Triggers2D::Remove(Collider2D& collider) {
  // Handles whose collider is already gone are dropped in the same pass.
  std::erase_if(colliders_, [&](const Handle<Collider2D>& held) {
    return held.TryGet() == &collider || !held;
  });
  pairs_.Forget(collider);
}

void Triggers2D::Check() {
  // Dead handles go first, as the loops below dereference each one. After this `corners[i]`
  // belongs to `colliders_[i]`.
  std::erase_if(colliders_, [](const Handle<Collider2D>& held) { return !held; });
  std::vector<Quad> corners;
  corners.reserve(colliders_.size());
  for (const auto& collider : colliders_) corners.push_back(collider->WorldCorners());
  std::vector<std::pair<Collider2D*, Collider2D*>> touching;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D& a = *colliders_[i];
    // Starting at i + 1 visits each pair once and never pairs a box with itself.
    for (size_t k = i + 1; k < colliders_.size(); ++k) {
      Collider2D& b = *colliders_[k];
      if (!a.is_trigger && !b.is_trigger) continue;
      if (&a.Owner() == &b.Owner()) continue;
      if (QuadsOverlap(corners[i], corners[k])) touching.emplace_back(&a, &b);
    }
  }
  // The whole list is passed each time, even when empty, not just what changed.
  pairs_.Update(touching);
}

}  // namespace engine
