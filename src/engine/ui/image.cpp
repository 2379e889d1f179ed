#include "engine/ui/image.h"

#include "engine/scene/game_object.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kEighthTurn = std::numbers::pi_v<float> / 4;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr int kEdges = 4;

// Triangles in the rectangle's own space, counter-clockwise.
class Mesh {
 public:
  void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
  }
  void Quad(const Vec2& min, const Vec2& max, const Vec2& uv_min, const Vec2& uv_max) {
    if (max.x <= min.x || max.y <= min.y) return;
    const UiVertex lower_left{min, uv_min};
    const UiVertex lower_right{{max.x, min.y}, {uv_max.x, uv_min.y}};
    const UiVertex upper_right{max, uv_max};
    const UiVertex upper_left{{min.x, max.y}, {uv_min.x, uv_max.y}};
    Triangle(lower_left, lower_right, upper_right);
    Triangle(lower_left, upper_right, upper_left);
  }
  // Moves every vertex onto the canvas.
  std::vector<UiVertex> ToCanvas(const Mat4& world) && {
    for (UiVertex& vertex : vertices_) vertex.position = Vec2(world * Vec4(vertex.position, 0, 1));
    return std::move(vertices_);
  }

 private:
  std::vector<UiVertex> vertices_;
};

// The part of the rectangle the sprite covers when it keeps its proportions, placed by the pivot.
Rect FitAspect(const Rect& rect, const Vec2& sprite_size, const Vec2& pivot) {
  if (sprite_size.x <= 0 || sprite_size.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) {
    return rect;
  }
  const float sprite_aspect = sprite_size.x / sprite_size.y;
  Vec2 fitted = rect.size;
  if (rect.size.x / rect.size.y > sprite_aspect) {
    fitted.x = rect.size.y * sprite_aspect;
  } else {
    fitted.y = rect.size.x / sprite_aspect;
  }
  return {rect.min + (rect.size - fitted) * pivot, fitted};
}

void BuildSimple(const Rect& frame, Mesh& mesh) {
  mesh.Quad(frame.min, frame.Max(), {0, 0}, {1, 1});
}

// Scales a pair of borders down together until they fit within `length`.
void FitBorders(float& low, float& high, float length) {
  const float sum = low + high;
  if (sum <= length || sum <= 0) return;
  const float shrink = length / sum;
  low *= shrink;
  high *= shrink;
}

void BuildSliced(const Rect& rect, const Sprite& sprite, float multiplier, Mesh& mesh) {
  const Vec4& border = sprite.border;
  if (sprite.size.x <= 0 || sprite.size.y <= 0 || border == Vec4(0)) {
    BuildSimple(rect, mesh);
    return;
  }
  Vec4 drawn = border * std::max(multiplier, 0.0f);
  FitBorders(drawn.x, drawn.z, rect.size.x);
  FitBorders(drawn.y, drawn.w, rect.size.y);
  const Vec2 min = rect.min;
  const Vec2 max = rect.Max();
  const std::array<float, 4> xs{min.x, min.x + drawn.x, max.x - drawn.z, max.x};
  const std::array<float, 4> ys{min.y, min.y + drawn.y, max.y - drawn.w, max.y};
  const float u_low = std::clamp(border.x / sprite.size.x, 0.0f, 1.0f);
  const float v_low = std::clamp(border.y / sprite.size.y, 0.0f, 1.0f);
  const std::array<float, 4> us{0, u_low, std::clamp(1 - border.z / sprite.size.x, u_low, 1.0f), 1};
  const std::array<float, 4> vs{0, v_low, std::clamp(1 - border.w / sprite.size.y, v_low, 1.0f), 1};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      mesh.Quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                {us[column + 1], vs[row + 1]});
    }
  }
}

// Horizontal or vertical: the shown part of the frame along one axis, from its origin side.
void BuildLinearFill(const Rect& frame, int axis, bool from_far_side, float amount, Mesh& mesh) {
  Vec2 min = frame.min;
  Vec2 max = frame.Max();
  Vec2 uv_min{0, 0};
  Vec2 uv_max{1, 1};
  if (from_far_side) {
    min[axis] = max[axis] - frame.size[axis] * amount;
    uv_min[axis] = 1 - amount;
  } else {
    max[axis] = min[axis] + frame.size[axis] * amount;
    uv_max[axis] = amount;
  }
  mesh.Quad(min, max, uv_min, uv_max);
}

// A point on the edge of the square [-1, 1]^2 in a direction, as the fill's angles are measured
// on the sprite rather than on the stretched rectangle.
Vec2 SquareEdgePoint(float angle) {
  const Vec2 direction{std::cos(angle), std::sin(angle)};
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// A fan from the centre, sweeping from the middle of the origin side; its edge follows the frame,
// so it stays within the rectangle.
void BuildRadialFill(const Rect& frame, int origin, bool clockwise, float amount, Mesh& mesh) {
  // Origins 0 to 3 are the bottom, right, top and left sides: a quarter turn apart from -90°.
  const float start =
      -kQuarterTurn + kQuarterTurn * static_cast<float>(((origin % kEdges) + kEdges) % kEdges);
  const float turn = clockwise ? -1.0f : 1.0f;
  const float sweep = amount * kFullTurn;
  std::vector<Vec2> edge{SquareEdgePoint(start)};
  // The start is the middle of a side, so the corners come an eighth turn on, then every quarter.
  for (float at = kEighthTurn; at < sweep; at += kQuarterTurn) {
    edge.push_back(SquareEdgePoint(start + turn * at));
  }
  edge.push_back(SquareEdgePoint(start + turn * sweep));

  const Vec2 half = frame.size * 0.5f;
  const Vec2 center = frame.Center();
  const auto vertex = [&](const Vec2& square) {
    return UiVertex{center + square * half, (square + Vec2(1)) * 0.5f};
  };
  const UiVertex middle = vertex({0, 0});
  for (size_t i = 0; i + 1 < edge.size(); ++i) {
    const UiVertex from = vertex(edge[i]);
    const UiVertex to = vertex(edge[i + 1]);
    clockwise ? mesh.Triangle(middle, to, from) : mesh.Triangle(middle, from, to);
  }
}
}  // namespace

void Image::SetNativeSize() {
  if (sprite.size.x <= 0 || sprite.size.y <= 0) return;
  RectTransform& rect = Rect();
  rect.SetSizeAlong(0, sprite.size.x);
  rect.SetSizeAlong(1, sprite.size.y);
}

bool Image::BuildDrawItem(UiDrawItem& item) const {
  const RectTransform& rect_transform = Rect();
  const engine::Rect rect = rect_transform.LocalRect();
  const engine::Rect frame =
      preserve_aspect ? FitAspect(rect, sprite.size, rect_transform.pivot) : rect;
  const float amount = std::clamp(fill_amount, 0.0f, 1.0f);
  Mesh mesh;
  switch (type) {
    case Type::Simple:
      BuildSimple(frame, mesh);
      break;
    case Type::Sliced:
      BuildSliced(rect, sprite, pixels_per_unit_multiplier, mesh);
      break;
    case Type::Filled:
      if (amount <= 0) break;
      if (fill_method == FillMethod::Radial360) {
        BuildRadialFill(frame, fill_origin, fill_clockwise, amount, mesh);
      } else {
        const int axis = fill_method == FillMethod::Horizontal ? 0 : 1;
        BuildLinearFill(frame, axis, fill_origin == 1, amount, mesh);
      }
      break;
  }
  const Mat4& world = GetTransform().LocalToWorld();
  item.kind = UiDrawItem::Kind::Shape;
  item.color = color;
  item.sprite = sprite;
  item.drawn_size = {glm::length(Vec2(world[0])) * rect.size.x,
                     glm::length(Vec2(world[1])) * rect.size.y};
  item.triangles = std::move(mesh).ToCanvas(world);
  return !item.triangles.empty();
}

}  // namespace engine
