#include "engine/render/blob_shadow.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

namespace {
// How much wider a shadow grows by the time it has faded away.
constexpr float kSpreadWhenGone = 0.6f;

// Cleared with the world, like the mesh renderers.
std::vector<BlobShadow*>& Registry() {
  static std::vector<BlobShadow*> shadows;
  static const bool reset_registered = [] {
    World::OnTearDown([] { shadows.clear(); });
    return true;
  }();
  (void)reset_registered;
  return shadows;
}
}  // namespace

void BlobShadow::OnEnable() { Registry().push_back(this); }
void BlobShadow::OnDisable() { std::erase(Registry(), this); }

const std::vector<BlobShadow*>& BlobShadow::AllEnabled() { return Registry(); }

BlobShadow::Footprint BlobShadow::Place() const {
  const Vec3 position = GetTransform().Position();
  if (!ground_height) return {position, radius, strength};
  const float height = std::max(0.0f, position.y - *ground_height);
  const float risen = fade_height > 0 ? std::min(1.0f, height / fade_height) : 1.0f;
  return {{position.x, *ground_height, position.z},
          radius * (1 + kSpreadWhenGone * risen),
          strength * (1 - risen)};
}

}  // namespace engine
