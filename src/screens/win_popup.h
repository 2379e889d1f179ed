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
#include "screens/chest_animation.h"

#include <memory>
#include <string_view>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine
class MainSkin;
class SkinConfig;

namespace Tovima::UI::Popups {

class WinPopup : public engine::Behaviour<WinPopup, BasePopup> {
 public:
  // Chest progress is counted in percent: each win adds a step, a full chest opens.
  static constexpr int kChestStep = 10;
  static constexpr int kChestFull = 100;
  static constexpr int kChestCoins = 5000;
  // The chest's two clips.
  static constexpr std::string_view kChestIdle = ChestAnimation::kIdle;
  static constexpr std::string_view kChestOpen = ChestAnimation::kOpen;

  // Set by the scene.
  engine::Handle<engine::Button> tabContinue;
  engine::Handle<engine::Button> AdsBtn;
  engine::Handle<engine::Button> claimChest;
  engine::Handle<engine::Text> txtPercent;
  engine::Handle<ChestAnimation> chest;
  // The bar under the chest that fills with its progress, and its width when full.
  engine::Handle<engine::RectTransform> progressFill;
  float progressFullWidth = 0;
  engine::Handle<engine::Text> textRecivedReward;
  engine::Handle<engine::GameObject> skin;
  engine::Handle<engine::GameObject> container;
  engine::Handle<engine::GameObject> Get5kCoin;
  engine::Handle<engine::CanvasGroup> SkinPanel;
  engine::Handle<engine::GameObject> fxPrefabs;
  engine::Handle<engine::GameObject> money5000;
  engine::Handle<engine::GameObject> arrow;
  engine::Handle<engine::Text> textMoneyBonus;
  // The canvas view of the skin preview; with it, the preview's stage (the dressed character
  // and the camera it shows) is shown and hidden.
  engine::Handle<engine::GameObject> mainView;
  engine::Handle<engine::GameObject> previewStage;
  engine::Handle<MainSkin> previewSkin;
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

  // Where the opened chest's offer stands: not open yet, on screen, its ad showing, or paid or
  // declined. It pays only from the screen, once.
  enum class ChestOffer { Closed, Offered, Paying, Settled };
  ChestOffer Offer() const { return offer_; }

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
  void ShowPreview(bool shown);
  // The preview's picks, unless the chest's claim has fixed the skin it grants.
  void RefreshPreview();
  void ShowOffer(bool shown, bool chest_shown, bool coins_shown);
  void PayChest();

  ChestOffer offer_ = ChestOffer::Closed;
  // Set when the preview has shown a skin in this show, and when the claim fixes its skin.
  bool previewSetUp_ = false;
  bool previewFixed_ = false;
};

}  // namespace Tovima::UI::Popups
