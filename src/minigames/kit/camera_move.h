// The home pose of a minigame camera, so the camera can be put back where it was authored
// after a game has moved it.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

class CameraMove : public engine::Behaviour<CameraMove> {
 public:
  engine::Vec3 orgPos{0, 0, 0};
  engine::Vec3 orgRotation{0, 0, 0};  // Euler degrees

  const engine::Vec3& OrgPos() const { return orgPos; }
  const engine::Vec3& OrgRotation() const { return orgRotation; }
};
