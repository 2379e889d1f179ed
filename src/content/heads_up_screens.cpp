#include "content/heads_up_screens.h"

#include "content/card_bar_layout.h"
#include "content/popup_kit.h"
#include "content/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/heads_up/mini_game1_popup.h"
#include "screens/heads_up/tap_loop.h"

namespace content {

namespace {

using Tovima::UI::Popups::HeadsUpPopup;
using Tovima::UI::Popups::MiniGame1Popup;

const Placement kBack{{0, 1}, {100, -100}, {150, 150}};

// The hand points at the second card of the top row.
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

engine::GameObject& AddHand(engine::GameObject& group) {
  const Placement on_card{
      {0.5f, 0}, card_bar::CardCentre(kPointedColumn, 0) + kHandOnCard, kHandSize};
  engine::Image& hand = Picture(group, "HandTutorial", "ui/hand_pointer_released.svg", on_card);
  hand.raycast_target = false;  // the card under it takes the tap
  hand.Rect().pivot = kFingertip;
  hand.Owner().AddComponent<TapLoop>();
  hand.Owner().SetActive(false);
  return hand.Owner();
}

template <class Popup>
Popup& BuildWithHand(engine::GameObject& popups, std::string name) {
  Popup& popup = MakePopup<Popup>(popups, std::move(name));
  AddBackButton(*popup.animatedGroup, popup);
  popup.HandTutorial = AddHand(*popup.animatedGroup);
  return popup;
}

}  // namespace

void BuildHeadsUpScreens(engine::GameObject& popups) {
  BuildWithHand<MiniGame1Popup>(popups, "MiniGame1Popup");
}

}  // namespace content
