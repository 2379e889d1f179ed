/*
 * Streams effect vertices through one vertex array whose attribute layout is set up once. A caller
 * fills the list and uploads it, then binds the quad indices if it draws quads; both calls leave
 * the vertex array bound for the draws.
 */
#include "engine/render/effect_vertices.h"

#include "engine/render/shaders.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {
constexpr size_t kFirstQuads = 256;
}  // namespace

EffectVertices::EffectVertices()
    : vertex_array_(gl::MakeVertexArray()),
      vertex_buffer_(gl::MakeBuffer()),
      index_buffer_(gl::MakeBuffer()) {
  glBindVertexArray(vertex_array_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.Get());
  const auto attribute = [](GLuint slot, GLint size, size_t offset) {
    glEnableVertexAttribArray(slot);
    // Records the buffer bound at this moment, so the vertex buffer must be bound first. Later
    // uploads refill that same buffer name, which keeps the layout valid.
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          gl::BufferOffset(offset));
  };
  attribute(shaders::kEffectPosition, 3, offsetof(EffectVertex, position));
  attribute(shaders::kEffectUv, 2, offsetof(EffectVertex, uv));
  attribute(shaders::kEffectColor, 4, offsetof(EffectVertex, color));
  glBindVertexArray(0);
}

void EffectVertices::Upload() {
  glBindVertexArray(vertex_array_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.Get());
  // A new store each frame: the driver need not wait for last frame's draws to finish.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(EffectVertex)),
               vertices_.data(), GL_STREAM_DRAW);
}

void EffectVertices::BindQuadIndices(size_t quads) {
  glBindVertexArray(vertex_array_.Get());
  // The index binding is part of the vertex array's state, so the array has to be bound before it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_.Get());
  // The indices depend only on a quad's number, so a longer list serves a shorter draw.
  if (quads <= indexed_quads_) return;
  // At least doubles, to make regrowth rare: 300 quads after 256 gives 512.
  indexed_quads_ = std::max({quads, kFirstQuads, indexed_quads_ * 2});
  std::vector<std::uint32_t> indices;
  indices.reserve(indexed_quads_ * 6);
  for (std::uint32_t quad = 0; quad < indexed_quads_; ++quad) {
    const std::uint32_t first = quad * 4;
    // Quad 1 becomes 4, 5, 6 and 4, 6, 7, so its four vertices must run around its outline.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace engine
