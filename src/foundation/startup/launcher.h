// Lives in the first scene and asks the persistent loading screen for the game scene.
#pragma once

#include "engine/scene/component.h"

class Launcher : public engine::Behaviour<Launcher> {
 public:
  void Awake() override;
  void Start() override;
  bool LaunchCondition() const { return adsInitialized && analyticsInitialized; }

 private:
  bool adsInitialized = false;
  bool analyticsInitialized = false;
};
