// The heads-up layer of the blender game in which the player picks for her: the left and the
// right choice buttons, each on a panel that slides in from its side of the screen when the game
// says the choice is open and out again when it says it is over.
#pragma once

#include "minigames/player_drink_game/player_drink_game.h"
#include "screens/heads_up/quiet_heads_up_popup.h"

#include <any>

namespace Tovima::UI {
class UIAnimationItem;
}

namespace Tovima::UI::Popups {

class PlayerDrinkPopup : public engine::Behaviour<PlayerDrinkPopup, QuietHeadsUpPopup> {
 public:
  engine::Handle<UIAnimationItem> BtnLetf;
  engine::Handle<UIAnimationItem> btnRight;

  // The game's word: "Show" slides the panels in, "Hide" slides them out; any other is ignored.
  void OnActive(const std::any& sender, const Minigame::EventArgs& args);
  // Both panels hidden at once.
  void Set();
  void Show();
  void Hide();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void BeforeShow(const std::any& data) override;
  void BeforeDismiss() override;

 private:
  // The game listened to, and the token of the subscription; 0 while not listening.
  engine::Handle<Minigame::PlayerDrinkGame> listened_;
  int token_ = 0;
};

}  // namespace Tovima::UI::Popups
