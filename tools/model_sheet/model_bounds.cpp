/*
 * Measures the world-space box around what is drawn under an object, vertex by vertex, with
 * skinned meshes taken in their current pose.
 */
#include "model_sheet/model_bounds.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace model_sheet {

// The first point sets both corners, so the origin is not drawn into the box.
void Box::Add(const engine::Vec3& point) {
  min = empty ? point : glm::min(min, point);
  max = empty ? point : glm::max(max, point);
  empty = false;
}

void Box::Add(const Box& other) {
  // An empty box's corners are not real points and must not be added.
  if (other.empty) return;
  Add(other.min);
  Add(other.max);
}

namespace {

const engine::Mesh* DrawnMesh(engine::MeshRenderer& renderer) {
  if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(&renderer)) {
    if (!skinned->Part()) return nullptr;
    // Posed first, so that the vertices read next are up to date.
    skinned->UpdatePose();
    return &skinned->PosedMesh();
  }
  return renderer.mesh.get();
}

}  // namespace

Box MeshBounds(const engine::GameObject& root) {
  Box box;
  for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Mesh* mesh = DrawnMesh(*renderer);
    if (!mesh || !renderer->visible || !renderer->Enabled()) continue;
    const engine::Mat4& to_world = renderer->GetTransform().LocalToWorld();
    // Transforming each vertex, not a local box's corners, keeps the box tight on turned models.
    for (const engine::Vec3& position : mesh->positions) {
      box.Add(engine::Vec3(to_world * engine::Vec4(position, 1)));
    }
  }
  return box;
}

}  // namespace model_sheet
