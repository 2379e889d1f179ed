#include "content/heads_up_screens.h"

#include "content/card_bar_layout.h"
#include "content/choice_bar_layout.h"
#include "content/draw_scene.h"
#include "content/drink_game2_scene.h"
#include "content/player_choose_scene.h"
#include "content/player_drink_scene.h"
#include "content/popup_kit.h"
#include "content/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/heads_up/drink_game1_popup.h"
#include "screens/heads_up/drink_game2_popup.h"
#include "screens/heads_up/mini_game1_popup.h"
#include "screens/heads_up/mini_game2_popup.h"
#include "screens/heads_up/mini_game3_popup.h"
#include "screens/heads_up/mini_game4_popup.h"
#include "screens/heads_up/mini_game5_popup.h"
#include "screens/heads_up/tap_loop.h"

namespace content {

namespace {

using Tovima::UI::Popups::HeadsUpPopup;
using Tovima::UI::Popups::MiniGame1Popup;
using Tovima::UI::Popups::MiniGame2Popup;

const Placement kBack{{0, 1}, {100, -100}, {150, 150}};

// The card game's hand points at the second card of the top row.
constexpr int kPointedColumn = 1;

// The hand's picture has its fingertip at this point of its rectangle, so it pivots there.
constexpr engine::Vec2 kHandSize{200, 240};
constexpr engine::Vec2 kFingertip{66.0f / 200, 1 - 10.0f / 240};
// The fingertip rests a little below the card's centre, so the card's picture stays in view.
constexpr engine::Vec2 kHandOnCard{20, -30};

void AddBackButton(engine::GameObject& group, HeadsUpPopup& popup) {
  MarkButton(group, "Back", "ui/button_round_blue.svg", "ui/mark_back.svg", kBack)
      .AddListener([&popup] { popup.OnBack(); });
}

// The hand's fingertip rests at `at`, a point from the screen's bottom middle.
engine::GameObject& AddHand(engine::GameObject& group, const engine::Vec2& at) {
  const Placement pointing{{0.5f, 0}, at + kHandOnCard, kHandSize};
  engine::Image& hand = Picture(group, "HandTutorial", "ui/hand_pointer_released.svg", pointing);
  hand.raycast_target = false;  // the card under it takes the tap
  hand.Rect().pivot = kFingertip;
  hand.Owner().AddComponent<TapLoop>();
  hand.Owner().SetActive(false);
  return hand.Owner();
}

template <class Popup>
Popup& BuildWithHand(engine::GameObject& popups, std::string name, const engine::Vec2& pointAt) {
  Popup& popup = MakePopup<Popup>(popups, std::move(name));
  AddBackButton(*popup.animatedGroup, popup);
  popup.HandTutorial = AddHand(*popup.animatedGroup, pointAt);
  return popup;
}

}  // namespace

void BuildHeadsUpScreens(engine::GameObject& popups) {
  BuildWithHand<MiniGame1Popup>(popups, "MiniGame1Popup", card_bar::CardCentre(kPointedColumn, 0));
  // The hand shows the button on the side the girl glances to first; it hides at a press.
  BuildWithHand<MiniGame2Popup>(popups, "MiniGame2Popup", choice_bar::kLeftCentre);
  BuildWithHand<Tovima::UI::Popups::DrinkGame1Popup>(popups, "DrinkGame1Popup", {-120, 560});
  // The drink trick's hand points at No: level 4's drink is a bad one. It rides on the answer
  // panel, so it stays out of sight below the screen until the panel has slid in with the No.
  auto& drink = MakePopup<Tovima::UI::Popups::DrinkGame2Popup>(popups, "DrinkGame2Popup");
  AddBackButton(*drink.animatedGroup, drink);
  drink.HandTutorial = AddHand(BuildDrinkGame2Answers(drink), drink_answer::kNoCentre);
  auto& draw = MakePopup<Tovima::UI::Popups::MiniGame5Popup>(popups, "MiniGame5Popup");
  AddBackButton(*draw.animatedGroup, draw);
  BuildDrawGameBurst(draw);
  auto& toothpaste = MakePopup<Tovima::UI::Popups::MiniGame4Popup>(popups, "MiniGame4Popup");
  AddBackButton(*toothpaste.animatedGroup, toothpaste);
  auto& kiss = MakePopup<Tovima::UI::Popups::MiniGame3Popup>(popups, "MiniGame3Popup");
  AddBackButton(*kiss.animatedGroup, kiss);
  BuildPlayerDrinkPopup(popups);
  BuildPlayerChoosePopup(popups);
}

}  // namespace content
