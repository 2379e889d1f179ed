// The screen after a won level. It pays the level as soon as it shows (level counter, coins,
// chest progress), celebrates, fills the chest by a tenth per win and opens it on every tenth,
// swings the bonus arrow whose box picks the coin multiplier a rewarded ad pays, and previews
// the next coin skin. Next goes straight on to the following level; Home returns to the hub.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/popups/base_popup.h"
#include "minigames/kit/arrow_win_popup.h"

#include <memory>
#include <string_view>

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine
class SkinConfig;

namespace Tovima::UI::Popups {

class WinPopup : public engine::Behaviour<WinPopup, BasePopup> {
 public:
  // Chest progress is counted in percent: each win adds a step, a full chest opens.
  static constexpr int kChestStep = 10;
  static constexpr int kChestFull = 100;
  static constexpr int kChestCoins = 5000;
  // The chest's two looks, closed and opening.
  static constexpr std::string_view kChestIdle = "Idle";
  static constexpr std::string_view kChestOpen = "Take 001";

  // Set by the scene.
  engine::Handle<engine::Button> tabContinue;
  engine::Handle<engine::Button> AdsBtn;
  engine::Handle<engine::Button> claimChest;
  engine::Handle<engine::Text> txtPercent;
  engine::Handle<engine::GameObject> chest;
  // The chest's pictures for its two looks, children of `chest`.
  engine::Handle<engine::GameObject> chestClosed;
  engine::Handle<engine::GameObject> chestOpened;
  engine::Handle<engine::Text> textRecivedReward;
  engine::Handle<engine::GameObject> skin;
  engine::Handle<engine::GameObject> container;
  engine::Handle<engine::GameObject> Get5kCoin;
  engine::Handle<engine::CanvasGroup> SkinPanel;
  engine::Handle<engine::GameObject> fxPrefabs;
  engine::Handle<engine::GameObject> money5000;
  engine::Handle<engine::GameObject> arrow;
  engine::Handle<engine::Text> textMoneyBonus;
  engine::Handle<engine::GameObject> mainView;
  // The catalogue the chest's skin comes from; empty: the scene root's.
  std::shared_ptr<const SkinConfig> skinConfig;

  // Set by the screen.
  engine::Handle<engine::ParticleSystem> fxWinCircle;
  engine::Handle<engine::ParticleSystem> fxWinVerticle;
  engine::Handle<engine::ParticleSystem> fxLight;
  float percent = 0;
  int skinID = 0;
  bool isClickBtnAds = false;
  engine::Handle<ArrowWinPopup> arrowWinPopup;
  int indexBonusMoney = ArrowWinPopup::kOuterMultiplier;
  bool isWatchAdsBonusMoney = false;

  void OnCloned(const engine::CloneMap& map) override;
  void Update() override;

  // The screen's buttons.
  void NextBtnPressed();
  void OnHomeBtn();
  void FreeCoinBtnPressedressed();
  void ClaimChest();
  void NoThanksBtnClick();
  // The two chest rewards; the claim pays one of them after its ad.
  void Get5KBtnClick();
  void GetSkinBtnClick();
  // Picks the next coin skin on offer and tries it on the preview.
  void SetupSkinImage();
  void PlayFxWin();
  void PlayFxLight();
  void OnTabContinue();

 protected:
  void BeforeShow(const std::any& data) override;
  void AfterShow() override;

 private:
  const SkinConfig& Catalogue() const;
  void PlayChest(std::string_view clip);
  void ShowPercent();
  void CountProgress();
  void CheckPanel();
  void ShowChestPanel();
  void ChestResult();
  void ResetFullChest();
  void FadeSkinPanelOut(float seconds);
  void DestroyEffects();
};

}  // namespace Tovima::UI::Popups
