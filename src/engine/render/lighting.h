// The one light of the scene and the direction of the rim light. The rest of the look (ambient
// from below and above, the warm highlight) is fixed in the shader.
//
// A toy's key light comes from over the viewer's left shoulder whichever way the camera looks,
// so by default both directions are read in the camera's own space (x right, y up, z ahead) and
// turned with it each frame; a scene that wants a fixed sun switches that off.
#pragma once

#include "engine/math/types.h"

namespace engine {

struct Lighting {
  // Toward the light: from above, the left and the viewer's side.
  Vec3 light_direction = glm::normalize(Vec3(-0.45f, 0.62f, -0.68f));
  // Toward where the rim light comes from: the right, above, a little behind the subject.
  Vec3 rim_direction = glm::normalize(Vec3(0.75f, 0.6f, 0.2f));
  // Whether the directions above are in camera space (else world space).
  bool follows_camera = true;

  friend bool operator==(const Lighting&, const Lighting&) = default;
};

}  // namespace engine
