/*
 * Grows a world-space box over the vertices of the renderers in a tree, bringing skinned ones up
 * to date first so that the box fits their present pose.
 */
#include "engine/animation/mesh_bounds.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

const Mesh* DrawnMesh(MeshRenderer& renderer) {
  if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
    if (!skinned->Part()) return nullptr;
    // PosedMesh bends by the joints and morphs of the last UpdatePose, so without this call the
    // box could lag behind the bones.
    skinned->UpdatePose();
    return &skinned->PosedMesh();
  }
  return renderer.mesh.get();
}

}  // namespace

Bounds MeshBounds(const GameObject& root) {
  Bounds box;
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    const Mesh* mesh = DrawnMesh(*renderer);
    if (!mesh || !renderer->visible || !renderer->Enabled()) continue;
    const Mat4& to_world = renderer->GetTransform().LocalToWorld();
    for (const Vec3& position : mesh->positions) box.Add(Vec3(to_world * Vec4(position, 1)));
  }
  return box;
}

}  // namespace engine
