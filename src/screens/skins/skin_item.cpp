/*
 * Fills one cell of the skin grid, shows whether its skin is the worn one, and turns taps into
 * calls on the popup. Init copies the skin's data and draws the cell; Refesh redraws it from the
 * stored current skin. Wearing a skin stores its id first and then has the popup refresh its rows,
 * so the mark moves between cells. The buy, ad and daily grants meet in Grant, which unlocks and
 * wears the skin, then logs it.
 */
#include "screens/skins/skin_item.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/daily/daily_popup.h"
#include "screens/skins/skin_popup.h"
#include "state/ads_manager.h"
#include "state/analytics_manager.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

#include <string>
#include <type_traits>

namespace {

// An empty handle is skipped, so a template may leave parts out. A component is shown or hidden
// through the object that owns it.
template <class T>
void SetShown(const engine::Handle<T>& handle, bool shown) {
  if (T* part = handle.TryGet()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      part->SetActive(shown);
    } else {
      part->Owner().SetActive(shown);
    }
  }
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// The button on a cell's part, if it has one.
engine::Button* ButtonOn(engine::GameObject* part) {
  return part ? part->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void SkinItem::Awake() {
  if (engine::Button* picture = ButtonOn(image ? &image->Owner() : nullptr)) {
    picture->AddListener([this] { OnTrySkin(); });
  }
  if (engine::Button* select = ButtonOn(ButtonSelect.TryGet())) {
    select->AddListener([this] { OnSelected(); });
  }
}

void SkinItem::OnCloned(const engine::CloneMap& map) {
  for (auto* part : {&ButtonBuy, &ButtonDisableBuy, &ButtonAds, &ButtonDailyReward, &DockActive,
                     &Lock, &ButtonSelect, &selectedText, &icon}) {
    map.Remap(*part);
  }
  for (auto* picture : {&image, &bg, &bgItem1, &bg2, &bgItem2}) map.Remap(*picture);
  map.Remap(Cost);
  map.Remap(CostDisable);
  map.Remap(skinPopup);
}

void SkinItem::Init(const SkinData& data, Tovima::UI::Popups::SkinPopup& popup) {
  skinData = data;
  skinPopup = popup;
  // What a player (and the test driver) knows the cell's controls by.
  const std::string id = std::to_string(data.Id);
  Owner().SetName("SkinItem" + id);
  if (image) image->Owner().SetName("Try" + id);
  if (ButtonSelect) ButtonSelect->SetName("Select" + id);
  // A skin of no type keeps the template's picture.
  if (image && data.SkinType != SkinType::None) image->sprite = engine::Sprite{data.image};
  Refesh();
}

// Hiding comes first because CheckCurrent only switches things on. HideAll leaves bg2 alone, so
// the mark is cleared separately here.
void SkinItem::Refesh() {
  const std::string price = std::to_string(skinData.Coin);
  SetText(Cost, price);
  SetText(CostDisable, price);
  SetShown(bg2, false);
  SetShown(bgItem2, false);
  HideAll();
  CheckCurrent();
}

void SkinItem::HideAll() {
  for (const auto* part : {&ButtonBuy, &ButtonAds, &ButtonDailyReward, &ButtonDisableBuy, &Lock,
                           &selectedText, &ButtonSelect}) {
    SetShown(*part, false);
  }
}

void SkinItem::CheckCurrent() {
  // With skin 4 worn, cell 4 gets the mark and no select button, while cell 5 gets the select
  // button.
  if (skinData.Id == GameBase::CurrentSkinMain()) {
    SetShown(bg2, true);
  } else {
    SetShown(ButtonSelect, true);
  }
}

void SkinItem::OnTrySkin() {
  if (skinPopup) skinPopup->TrySkin(skinData.Id);
}

void SkinItem::OnSelected() { Wear(skinData.Id); }

void SkinItem::Wear(int skinId) {
  // Stored before SelectSkin, whose refresh reads the current skin back to place the mark.
  GameBase::SetCurrentSkinMain(skinId);
  if (skinPopup) skinPopup->SelectSkin();
  // DoneDaily can pass another skin's id; this line then leaves the cell unmarked.
  if (skinId == skinData.Id) SetShown(bg2, true);
}

void SkinItem::OnClickButtonBuy() {
  // A balance equal to the price passes: 500 coins buy a 500-coin skin and leave 0, while 499 only
  // log a line.
  if (GameBase::TotalCoin() < skinData.Coin) {
    engine::log::Info("Skin {} costs {} coins; the balance is {}", skinData.Id, skinData.Coin,
                      GameBase::TotalCoin());
    return;
  }
  SetShown(ButtonBuy, false);
  GameBase::AddTotalCoin(-skinData.Coin);
  Done();
}

void SkinItem::OnClickButtonAds() {
  // The reward may arrive after this cell is gone, so the callback holds a handle it can test
  // instead of a bare pointer.
  const engine::Handle<SkinItem> self(this);
  AdsManager::ShowRewardedAd([self] {
    if (!self) return;
    SetShown(self->ButtonAds, false);
    self->Done();
  });
}

void SkinItem::OnClickButtonDailyReward() {
  if (!skinPopup) return;
  auto& stack = skinPopup->Controller();
  stack.Dismiss(*skinPopup, false);
  stack.Show<Tovima::UI::Popups::DailyPopup>(false);
}

void SkinItem::Done() { Grant(skinData); }

void SkinItem::DoneDaily(const SkinData& data) { Grant(data); }

void SkinItem::Grant(const SkinData& granted) {
  granted.SetIsUnlocked(true);
  if (skinPopup) skinPopup->Refesh();
  Wear(granted.Id);
  AnalyticsManager::LogEventOnUnlockSkin(granted.Id);
  SoundManager::Instance().PlaySfx(SoundType::PurchaseComplete);
}
