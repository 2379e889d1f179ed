// A mesh as the CPU holds it: what a model loader or a procedural builder makes, and what a
// MeshRenderer draws. A triangle faces the way of the cross product of its edges, (b - a) x
// (c - a), so in this left-handed space its front winds clockwise as seen (a loader that turns
// a right-handed file's z around must also turn each triangle's order). Light and occlusion are
// baked into the vertex colours, which are linear (not sRGB), as in glTF. A skinned mesh also
// carries, a vertex, the four joints that bend it and their weights; its renderer hands the
// joints' matrices to the mesh pass, which bends it on the GPU.
#pragma once

#include "engine/math/types.h"

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// How a surface takes the light. The named kinds are the game's palette of materials.
struct Surface {
  float gloss = 0.06f;  // 0 matte to 1 glass: the size and strength of the highlight
  float rim = 0.3f;     // the light that wraps the silhouette's edge
  float unlit = 0;      // 1 shows the vertex colour as it is (faces' decals, screens)

  static constexpr Surface Matte() { return {0.06f, 0.3f, 0}; }
  static constexpr Surface Skin() { return {0.10f, 0.5f, 0.12f}; }
  static constexpr Surface Hair() { return {0.30f, 0.8f, 0}; }
  static constexpr Surface Glossy() { return {0.7f, 0.4f, 0}; }
  // Edges and highlights turn opaque on translucent glass.
  static constexpr Surface Glass() { return {1.0f, 0.3f, 0.5f}; }
  static constexpr Surface Flat() { return {0, 0, 1}; }
  static constexpr Surface Ink() { return {0, 0, 0.55f}; }
  friend bool operator==(const Surface&, const Surface&) = default;
};

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // one a position
  std::vector<Vec4> colors;   // linear RGBA, one a position; none: white
  std::vector<Vec2> uvs;      // one a position when there is a texture
  // Per-vertex surfaces (gloss, rim, unlit), for a mesh that joins several materials; none:
  // `surface` for all.
  std::vector<Vec3> surfaces;
  std::vector<std::uint32_t> indices;  // three a triangle
  // Four a vertex, or none: indices into the drawing renderer's joint matrices, and their
  // weights, summing to 1 (below one half: the vertex is unbound and stays at rest).
  std::vector<glm::u16vec4> joints;
  std::vector<Vec4> weights;
  Surface surface;
  std::string texture;  // within the assets folder, multiplied into the vertex colour; optional
  bool double_sided = false;
  // Raised by whoever changes the positions or normals of a mesh that may have been drawn (a
  // face, when the weights of its morph targets change); the renderer then sends those two
  // again, and only them.
  std::uint64_t revision = 0;

  size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
