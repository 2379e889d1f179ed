/*
 * Slides the two choice panels in and out on the word of the running game. The popup subscribes to
 * the game's OnActive event before it shows and unsubscribes when dismissed; listened_ and token_
 * are set and cleared together in those two steps.
 */
#include "screens/heads_up/player_drink_popup.h"

#include "minigames/kit/ui_animation_item.h"

#include <string>

namespace Tovima::UI::Popups {

namespace {

using Minigame::PlayerDrinkGame;

// The sender as text, or empty when it is not text.
std::string TextOf(const std::any& sender) {
  // any_cast matches the exact type, so a string object and a character pointer each need their
  // own try. The pointer form yields null on a mismatch instead of throwing.
  if (const auto* text = std::any_cast<std::string>(&sender)) return *text;
  if (const auto* chars = std::any_cast<const char*>(&sender)) return *chars;
  return {};
}

}  // namespace

void PlayerDrinkPopup::OnCloned(const engine::CloneMap& map) {
  map.Remap(BtnLetf);
  map.Remap(btnRight);
}

void PlayerDrinkPopup::BeforeShow(const std::any& data) {
  Set();
  // A token other than 0 means the popup is already listening, so a repeated show adds no second
  // subscription. With no game running the popup still opens, but hears nothing.
  if (PlayerDrinkGame* game = PlayerDrinkGame::i.TryGet(); game && token_ == 0) {
    token_ =
        game->OnActive.Subscribe([this](const std::any& sender, const Minigame::EventArgs& args) {
          OnActive(sender, args);
        });
    listened_ = *game;
  }
  QuietHeadsUpPopup::BeforeShow(data);
}

void PlayerDrinkPopup::BeforeDismiss() {
  QuietHeadsUpPopup::BeforeDismiss();
  // Unsubscribes from the game it joined, not from whichever one PlayerDrinkGame::i holds by now.
  if (PlayerDrinkGame* game = listened_.TryGet()) game->OnActive.Unsubscribe(token_);
  listened_.Reset();
  token_ = 0;
}

void PlayerDrinkPopup::OnActive(const std::any& sender, const Minigame::EventArgs&) {
  const std::string said = TextOf(sender);
  if (said == PlayerDrinkGame::kShow) {
    Show();
  } else if (said == PlayerDrinkGame::kHide) {
    Hide();
  }
}

void PlayerDrinkPopup::Set() {
  for (const auto* panel : {&btnRight, &BtnLetf}) {
    if (UIAnimationItem* slide = panel->TryGet()) slide->Set();
  }
}

void PlayerDrinkPopup::Show() {
  for (const auto* panel : {&btnRight, &BtnLetf}) {
    if (UIAnimationItem* slide = panel->TryGet()) slide->Show();
  }
}

void PlayerDrinkPopup::Hide() {
  for (const auto* panel : {&btnRight, &BtnLetf}) {
    if (UIAnimationItem* slide = panel->TryGet()) slide->Hide();
  }
}

}  // namespace Tovima::UI::Popups
