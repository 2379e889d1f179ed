// The heads-up layer a minigame shows over the 3D scene while its level runs: a back button and,
// for some games, a tutorial hand on one fixed level. Every member works the same way:
//   before show:    the hand hidden; the home screen made invisible (clear, no main view);
//   after show:     the hand shown some seconds later if the level is the member's; the banner;
//   before dismiss: the banner off; the base step; the home screen visible again;
//   back:           the game deactivated, then the home shown in this popup's place.
// A member differs only in its game and its hand, so it is declared in a line:
//   class MiniGame2Popup
//       : public HeadsUpPopupOf<MiniGame2Popup, Minigame::MiniGame2, HandCue{2, 3.0f}> {};
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/popups/base_popup.h"

namespace Tovima::UI::Popups {

// When a member's tutorial hand shows: `seconds` of game time after the popup, on `level` only.
struct HandCue {
  int level = 0;
  float seconds = 0;

  constexpr bool HasHand() const { return level > 0; }
};
// The members without a tutorial hand.
inline constexpr HandCue kNoHand{};

class HeadsUpPopup : public BasePopup {
 public:
  // The tutorial hand, which the game may also show and hide.
  engine::Handle<engine::GameObject> HandTutorial;

  // The back button.
  void OnBack();
  void DisableTutorial();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // What the members differ in.
  virtual HandCue Cue() const = 0;
  // Stops the member's running game.
  virtual void DeactivateGame() = 0;

  void BeforeShow(const std::any& data) override;
  void AfterShow() override;
  void BeforeDismiss() override;

 private:
  void SetHomeVisible(bool on) const;
};

// A member of the family: `Game` is the minigame whose static instance `i` the back button
// deactivates, `cue` its tutorial hand.
template <class Derived, class Game, HandCue cue = kNoHand>
class HeadsUpPopupOf : public engine::Behaviour<Derived, HeadsUpPopup> {
 protected:
  HandCue Cue() const override { return cue; }
  void DeactivateGame() override {
    if (auto* game = Game::i.TryGet()) game->Deactivate();
  }
};

}  // namespace Tovima::UI::Popups
