// The settings entry of the home screen: a component among the home screen's children whose
// button opens the settings screen (the show goes in ShowSettingPopup once that screen exists).
// The home screen finds it and initialises it when the popup stack registers the home.
#pragma once

#include "engine/scene/component.h"

class SettingManager : public engine::Behaviour<SettingManager> {
 public:
  // Neither has anything to do: the settings screen keeps its own state.
  void Initialize() {}
  void Close() {}
};
