// The home screen: the hub a player returns to between levels.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

class MainPopup : public engine::Behaviour<MainPopup, Tovima::UI::Popups::BasePopup> {
 public:
  bool IsMainPopup() const override { return true; }
};
