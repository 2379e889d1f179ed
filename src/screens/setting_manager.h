// The settings entry of the home screen: a component on the home's gear button, whose click
// opens the settings screen over the home. The home screen finds it and initialises it when the
// popup stack registers the home.
#pragma once

#include "engine/scene/component.h"

class SettingManager : public engine::Behaviour<SettingManager> {
 public:
  // Neither has anything to do: the settings screen keeps its own state.
  void Initialize() {}
  void Close() {}

  // Shows the settings screen, animated, over whatever is open.
  void ShowSettingPopup();
};
