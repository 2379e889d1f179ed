// The level's pill on the home screen: "LEVEL" and the stored level, read afresh each time the
// screen shows it, since the level changes only while the home screen is away.
#pragma once

#include "engine/scene/component.h"

class LevelLabel : public engine::Behaviour<LevelLabel> {
 public:
  void OnEnable() override;
};
