// Vertices the CPU makes anew each frame for the scene's effects (particles, blob shadows,
// debug lines): a world position, picture coordinates and a premultiplied colour, sent in one
// upload a pass so that each of its draws is a range of the same buffer.
#pragma once

#include "engine/math/types.h"
#include "engine/render/gl.h"

#include <vector>

namespace engine {

struct EffectVertex {
  Vec3 position;
  Vec2 uv;
  Vec4 color;  // premultiplied
};

class EffectVertices {
 public:
  EffectVertices();

  std::vector<EffectVertex>& Vertices() { return vertices_; }
  // Sends the vertices and binds them for drawing.
  void Upload();
  // Quads of four vertices each, as triangles: binds an index list long enough for `quads`.
  void BindQuadIndices(size_t quads);

 private:
  gl::VertexArray vertex_array_;
  gl::Buffer vertex_buffer_;
  gl::Buffer index_buffer_;
  size_t indexed_quads_ = 0;
  std::vector<EffectVertex> vertices_;
};

}  // namespace engine
