#include "engine/render/picture_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kDegenerate = 1e-8f;

// The width needed for a picture spanning `across` by `up` canvas units to be drawn at least
// that large both ways, at its natural shape.
float CoveringWidth(const Sprite& sprite, float across, float up) {
  if (sprite.size.x <= 0 || sprite.size.y <= 0) return across;
  return sprite.size.x * std::max(across / sprite.size.x, up / sprite.size.y);
}

}  // namespace

float PictureWidth(const Sprite& sprite, const std::vector<UiVertex>& triangles,
                   const Vec2& drawn_size) {
  float narrowest = std::numeric_limits<float>::infinity();
  for (size_t at = 0; at + 2 < triangles.size(); at += 3) {
    const UiVertex& a = triangles[at];
    const Vec2 edge_positions[2] = {triangles[at + 1].position - a.position,
                                    triangles[at + 2].position - a.position};
    const Vec2 edge_uvs[2] = {triangles[at + 1].uv - a.uv, triangles[at + 2].uv - a.uv};
    const float determinant = edge_uvs[0].x * edge_uvs[1].y - edge_uvs[1].x * edge_uvs[0].y;
    if (std::abs(determinant) < kDegenerate) continue;
    // Canvas units per unit of u and of v: the picture's whole width and height as drawn here.
    const Vec2 per_u =
        (edge_positions[0] * edge_uvs[1].y - edge_positions[1] * edge_uvs[0].y) / determinant;
    const Vec2 per_v =
        (edge_positions[1] * edge_uvs[0].x - edge_positions[0] * edge_uvs[1].x) / determinant;
    narrowest = std::min(narrowest, CoveringWidth(sprite, glm::length(per_u), glm::length(per_v)));
  }
  if (std::isfinite(narrowest)) return narrowest;
  const Vec2 drawn = drawn_size.x > 0 && drawn_size.y > 0 ? drawn_size : sprite.size;
  return CoveringWidth(sprite, drawn.x, drawn.y);
}

}  // namespace engine
