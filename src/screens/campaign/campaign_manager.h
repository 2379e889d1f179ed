// The way into the campaign screens: shows the chapter list over whatever is open. Nothing in
// the level-by-level game calls it.
#pragma once

#include "engine/scene/component.h"

namespace Tovima::UI::Popups {

class CampaignManager : public engine::Behaviour<CampaignManager> {
 public:
  void ShowCamPaignPopup();
  void Initialize() {}
  void Close() {}
};

}  // namespace Tovima::UI::Popups
