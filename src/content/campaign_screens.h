// The look of the campaign screens, plainly: the chapter list, a level map per chapter with its
// buttons joined by a line, the before-battle, battle, after-battle and battle-lost screens and
// the campaign's daily rewards, made under a popup stack's object together with the campaign
// manager that opens the list. The game scene does not carry them; a scene that wants them
// builds them and initialises the campaign's data root first.
#pragma once

namespace engine {
class GameObject;
}

namespace Tovima::UI::Popups {
class CampaignManager;
}

namespace content {

struct CampaignShape {
  int chapters = 3;
  int levelsPerChapter = 6;
};

Tovima::UI::Popups::CampaignManager& BuildCampaignScreens(engine::GameObject& popups,
                                                          const CampaignShape& shape = {});

}  // namespace content
