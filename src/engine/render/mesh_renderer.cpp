/*
 * Keeps one shared list of the enabled renderers, appended to on enable and erased from on
 * disable.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

namespace {
// Cleared with the world, like the cameras.
std::vector<MeshRenderer*>& Registry() {
  static std::vector<MeshRenderer*> renderers;
  // A static initialiser runs once, so the clearing callback is registered on the first call only.
  static const bool reset_registered = [] {
    World::OnTearDown([] { renderers.clear(); });
    return true;
  }();
  (void)reset_registered;
  return renderers;
}
}  // namespace

void MeshRenderer::OnEnable() { Registry().push_back(this); }
void MeshRenderer::OnDisable() { std::erase(Registry(), this); }

const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() { return Registry(); }

}  // namespace engine
