// One cell of the skin screen's grid: the skin's picture, which tries the skin on the preview
// when tapped, and either the select button or, on the skin being worn, the current-skin mark.
// Every skin can be selected here, locked or not. The buy, ad and daily-reward controls are kept
// hidden; their handlers stay for code that grants a skin through its cell.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "state/skin_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Tovima::UI::Popups {
class SkinPopup;
}

class SkinItem : public engine::Behaviour<SkinItem> {
 public:
  // Set by the scene. Every refresh hides the four buttons, the lock and the selected label.
  engine::Handle<engine::GameObject> ButtonBuy;
  engine::Handle<engine::GameObject> ButtonDisableBuy;
  engine::Handle<engine::GameObject> ButtonAds;
  engine::Handle<engine::GameObject> ButtonDailyReward;
  // Both show the skin's price.
  engine::Handle<engine::Text> Cost;
  engine::Handle<engine::Text> CostDisable;
  engine::Handle<engine::GameObject> DockActive;
  engine::Handle<engine::GameObject> Lock;
  engine::Handle<engine::GameObject> ButtonSelect;
  engine::Handle<engine::GameObject> selectedText;
  engine::Handle<engine::GameObject> icon;
  // The skin's picture; its button tries the skin on.
  engine::Handle<engine::Image> image;
  engine::Handle<engine::Image> bg;
  engine::Handle<engine::Image> bgItem1;
  // The current-skin mark.
  engine::Handle<engine::Image> bg2;
  engine::Handle<engine::Image> bgItem2;

  // Set by Init.
  SkinData skinData;
  engine::Handle<Tovima::UI::Popups::SkinPopup> skinPopup;

  // The picture's and the select button's clicks are wired here, on the cell's own copy, so a
  // copy's taps reach the copy.
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

  void Init(const SkinData& data, Tovima::UI::Popups::SkinPopup& popup);
  void Refesh();
  void HideAll();
  void CheckCurrent();

  // The picture: the preview wears the skin, nothing is stored.
  void OnTrySkin();
  // The select button: the skin is worn and stored.
  void OnSelected();

  // Pays the price and grants the skin; refused while the balance is short of the price, so a
  // purchase never takes the balance below zero.
  void OnClickButtonBuy();
  // Grants the skin after a rewarded ad.
  void OnClickButtonAds();
  // Leaves for the daily reward, which gives daily skins.
  void OnClickButtonDailyReward();
  // Unlocks this cell's skin (or the given one), wears it and celebrates.
  void Done();
  void DoneDaily(const SkinData& data);

  // Hooks a cell template may bind for controls this screen does not show (achievements, gift
  // codes, a dock, effects, a used label); they do nothing.
  void OnClickButtonAchievement() {}
  void OnClickButtonGiftcode() {}
  void SetSkin() {}
  void OnClick() {}
  void SetActiveDock(bool active) { (void)active; }
  void SetActiveFX(bool active) { (void)active; }
  void SetActiveUsedLabel(bool active) { (void)active; }

 private:
  void Grant(const SkinData& granted);
  void Wear(int skinId);
};
