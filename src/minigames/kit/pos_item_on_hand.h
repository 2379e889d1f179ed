// How a toothpaste-game item sits in a character's hand once the hand takes it.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

class PosItemOnHandMiniGame4 : public engine::Behaviour<PosItemOnHandMiniGame4> {
 public:
  engine::Vec3 posItemOnTheHandMiniGame4{0, 0, 0};  // local position in the hand
  engine::Vec3 rotItemOnTheHandMiniGame4{0, 0, 0};  // local Euler degrees in the hand

  const engine::Vec3& PositionItemOnTheHandMiniGame4() const { return posItemOnTheHandMiniGame4; }
  const engine::Vec3& RotationItemOnTheHandMiniGame4() const { return rotItemOnTheHandMiniGame4; }
};
