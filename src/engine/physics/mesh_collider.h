// A collider shaped by a mesh's triangles, for surfaces a ray must find exactly (a face to
// paint on, with the triangle and texture coordinate struck) and for shapes rebuilt at run time
// (a view cone cut by rays). Hand in a new mesh to change the shape: meshes are shared and never
// change in place. A plain mesh collider is a surface with no inside; `convex` wraps the
// vertices in their hull, a solid that can hold what enters it.
#pragma once

#include "engine/math/types.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class MeshCollider : public Behaviour<MeshCollider, Collider> {
 public:
  std::shared_ptr<const Mesh> mesh;
  bool convex = false;

  // A new mesh from plain vertices and triangles (three indices each), with a texture
  // coordinate a vertex or none. Throws when an index names no vertex or the coordinates do
  // not match the vertices.
  void SetTriangles(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles,
                    std::vector<Vec2> uvs = {});
};

}  // namespace engine
