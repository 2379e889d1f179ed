// The one light of the scene and the direction of the rim light, in world space. The rest of
// the look (ambient from below and above, the warm highlight) is fixed in the shader.
#pragma once

#include "engine/math/types.h"

namespace engine {

struct Lighting {
  // Toward the light: from above, the left and the front, as the art was lit.
  Vec3 light_direction = glm::normalize(Vec3(-0.45f, 0.62f, -0.68f));
  // Toward where the rim light comes from.
  Vec3 rim_direction = glm::normalize(Vec3(0.75f, 0.6f, 0.2f));
};

}  // namespace engine
