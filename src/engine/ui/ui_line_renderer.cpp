#include "engine/ui/ui_line_renderer.h"

#include "engine/scene/game_object.h"
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Segments shorter than this have no direction and are left out.
constexpr float kShortest = 1e-4f;

void Triangle(std::vector<UiVertex>& out, const Vec2& a, const Vec2& b, const Vec2& c) {
  out.insert(out.end(), {{a, {0, 0}}, {b, {0, 0}}, {c, {0, 0}}});
}

// The points with repeats dropped, so every segment has a direction.
std::vector<Vec2> Distinct(const std::vector<Vec2>& points) {
  std::vector<Vec2> kept;
  for (const Vec2& point : points) {
    if (kept.empty() || glm::length(point - kept.back()) > kShortest) kept.push_back(point);
  }
  return kept;
}

// Half the thickness across the segment from a to b, to its left.
Vec2 HalfNormal(const Vec2& a, const Vec2& b, float half) {
  const Vec2 along = glm::normalize(b - a);
  return Vec2(-along.y, along.x) * half;
}

}  // namespace

void UiLineRenderer::SetPositionCount(int count) {
  points_.resize(static_cast<size_t>(std::max(count, 0)), Vec2(0));
}

Vec2 UiLineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    throw std::out_of_range("a line of " + std::to_string(PositionCount()) +
                            " points has no point " + std::to_string(index));
  }
  return points_[static_cast<size_t>(index)];
}

void UiLineRenderer::SetPosition(int index, const Vec2& point) {
  GetPosition(index);  // checks the index
  points_[static_cast<size_t>(index)] = point;
}

bool UiLineRenderer::BuildDrawItem(UiDrawItem& item) const {
  const std::vector<Vec2> points = Distinct(points_);
  if (points.size() < 2 || thickness <= 0) return false;
  const float half = thickness / 2;
  std::vector<UiVertex> triangles;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2& a = points[i];
    const Vec2& b = points[i + 1];
    const Vec2 normal = HalfNormal(a, b, half);
    Triangle(triangles, a - normal, b - normal, b + normal);
    Triangle(triangles, a - normal, b + normal, a + normal);
    if (i + 2 < points.size()) {
      // The wedge between this segment and the next, on both sides (one lies inside the bend).
      const Vec2 next = HalfNormal(b, points[i + 2], half);
      Triangle(triangles, b, b + normal, b + next);
      Triangle(triangles, b, b - normal, b - next);
    }
  }
  if (!use_world_space) {
    const Mat4& world = GetTransform().LocalToWorld();
    for (UiVertex& vertex : triangles) vertex.position = Vec2(world * Vec4(vertex.position, 0, 1));
  }
  item.kind = UiDrawItem::Kind::Shape;
  item.color = color;
  item.triangles = std::move(triangles);
  return true;
}

}  // namespace engine
