#include "screens/win_popup.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/startup/root_view.h"
#include "minigames/kit/fx_manager.h"
#include "minigames/kit/main_skin.h"
#include "state/ads_manager.h"
#include "state/analytics_manager.h"
#include "state/config.h"
#include "state/game_base.h"
#include "state/level_manager.h"
#include "state/skin_config.h"
#include "state/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tovima::UI::Popups {

namespace {

using Game_Base::Data::Config;

constexpr float kPanelFadeOutSeconds = 0.3f;
constexpr float kClaimFadeOutSeconds = 0.25f;
constexpr float kDeclineFadeOutSeconds = 0.2f;
constexpr float kPanelFadeInSeconds = 0.5f;
constexpr float kCountStart = 0.5f;
constexpr float kCountSeconds = 0.5f;
constexpr float kPanelDelay = 0.35f;
constexpr float kChestResultDelay = 1.5f;
constexpr float kPreviewDelay = 1.51f;
// The vertical burst rises out of the screen's plane.
constexpr float kVerticalTilt = -90;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
  if (part) part->Owner().SetActive(shown);
}

void SetUsable(const engine::Handle<engine::Button>& button, bool usable) {
  if (button) button->interactable = usable;
}

engine::Vec3 PlaceOf(const engine::Handle<engine::GameObject>& object) {
  return object ? object->GetTransform().Position() : engine::Vec3(0);
}

// Where a piece of the screen stands in the canvas once the screen is at rest: the effects
// stand there in the world, seen by the camera that follows the canvas.
engine::Vec3 CanvasPlaceOf(const engine::GameObject* object) {
  if (!object) return engine::Vec3(0);
  const auto* rect = object->GetComponent<engine::RectTransform>();
  if (!rect) return object->GetTransform().Position();
  const engine::Vec2 point = rect->RestingCanvasPoint();
  return {point.x, point.y, 0};
}

void TiltUp(const engine::Handle<engine::ParticleSystem>& effect) {
  if (effect) effect->GetTransform().SetLocalEulerAngles({kVerticalTilt, 0, 0});
}

void Destroy(engine::Handle<engine::ParticleSystem>& effect) {
  if (effect) effect->GetWorld().Destroy(effect->Owner());
  effect.Reset();
}

}  // namespace

void WinPopup::OnCloned(const engine::CloneMap& map) {
  map.Remap(tabContinue);
  map.Remap(AdsBtn);
  map.Remap(claimChest);
  map.Remap(txtPercent);
  map.Remap(chest);
  map.Remap(progressFill);
  map.Remap(textRecivedReward);
  map.Remap(skin);
  map.Remap(container);
  map.Remap(Get5kCoin);
  map.Remap(SkinPanel);
  map.Remap(fxPrefabs);
  map.Remap(money5000);
  map.Remap(arrow);
  map.Remap(textMoneyBonus);
  map.Remap(mainView);
  map.Remap(previewStage);
  map.Remap(previewSkin);
}

void WinPopup::BeforeShow(const std::any&) {
  isClickBtnAds = false;
  offer_ = ChestOffer::Closed;
  previewSetUp_ = false;
  previewFixed_ = false;
  arrowWinPopup = arrow ? arrow->GetComponent<ArrowWinPopup>() : nullptr;
  if (arrowWinPopup) indexBonusMoney = arrowWinPopup->indexBonusMoney;
  PlayChest(kChestIdle);
  AnalyticsManager::LogEventOnLevelComplete(GameBase::CurrentLevel());

  ShowPreview(false);
  SetShown(container, true);
  SetShown(money5000, false);
  if (money5000) money5000->GetTransform().SetPosition(PlaceOf(skin));
  if (textRecivedReward) textRecivedReward->GetTransform().SetPosition(PlaceOf(skin));
  SetShown(textRecivedReward, false);

  // A stored progress outside the chest's range (a tampered save) counts from its nearer end,
  // so the step below cannot overflow.
  const int progress = std::clamp(GameBase::ChestWinReward(), 0, kChestFull);
  percent = static_cast<float>(progress);
  ShowPercent();
  PlayFxWin();
  PlayFxLight();
  FadeSkinPanelOut(kPanelFadeOutSeconds);

  // The win is paid before the player touches anything, so leaving here keeps it.
  GameBase::AddCurrentLevel(1);
  GameBase::AddTotalCoin(Config::CoinPerLevel());
  SoundManager::Instance().PlaySfx(SoundType::Win);
  GameBase::SetChestWinReward(progress + kChestStep);
  percent = static_cast<float>(GameBase::ChestWinReward());

  SetShown(AdsBtn, true);
  SetUsable(AdsBtn, true);
  SetShown(Get5kCoin, false);

  if (GameBase::ChestWinReward() < kChestFull) {
    SetShown(chest, true);
  } else {
    PlayChest(kChestOpen);
    Invoke([this] { ChestResult(); }, kChestResultDelay);
  }
  engine::tween::Sequence()
      .At(kCountStart, [this] { CountProgress(); })
      .OnComplete([this] { CheckPanel(); })
      .SetTarget(*this);
}

void WinPopup::AfterShow() {
  SetUsable(tabContinue, true);
  engine::tween::Sequence()
      .AppendInterval(kPreviewDelay)
      .OnComplete([this] { RefreshPreview(); })
      .SetTarget(*this);
}

void WinPopup::Update() {
  if (isClickBtnAds || !arrowWinPopup) return;
  arrowWinPopup->MoveArrow();
  indexBonusMoney = arrowWinPopup->indexBonusMoney;
  if (textMoneyBonus)
    textMoneyBonus->text = std::to_string(Config::CoinPerLevel() * indexBonusMoney);
}

void WinPopup::ShowPercent() {
  // Halves round to even, as the counting tween's values land on them.
  if (txtPercent)
    txtPercent->text = std::to_string(static_cast<int>(std::nearbyint(percent))) + "%";
  if (progressFill) {
    const float filled = std::clamp(percent / kChestFull, 0.0f, 1.0f);
    progressFill->Owner().SetActive(filled > 0);
    // Never narrower than its rounded ends.
    const float least = progressFill->size_delta.y;
    progressFill->size_delta.x = least + (progressFullWidth - least) * filled;
  }
}

void WinPopup::CountProgress() {
  if (percent > kChestFull) return;
  // The count starts from the progress before this win; `percent` keeps the new value until the
  // count's first step, so the panel check of the same moment sees it.
  const float to = percent;
  engine::tween::To<float>([to] { return to - kChestStep; },
                           [this](float value) {
                             percent = value;
                             ShowPercent();
                           },
                           to, kCountSeconds)
      .SetTarget(*this);
}

void WinPopup::CheckPanel() {
  if (percent >= kChestFull) engine::tween::DelayedCall(kPanelDelay, [this] { ShowChestPanel(); });
}

void WinPopup::ShowChestPanel() {
  AnalyticsManager::LogEventCompletedGiftProcess();
  if (SkinPanel) {
    SkinPanel->Owner().SetActive(true);
    engine::tween::To<float>([this] { return SkinPanel->alpha; },
                             [this](float value) { SkinPanel->alpha = value; }, 1,
                             kPanelFadeInSeconds);
  }
  SetShown(claimChest, true);
  SetUsable(claimChest, true);
  if (offer_ == ChestOffer::Closed) offer_ = ChestOffer::Offered;
}

void WinPopup::ChestResult() {
  SetShown(chest, false);
  if (Catalogue().HasCashSkinCanBuy()) {
    RefreshPreview();
  } else if (offer_ == ChestOffer::Settled) {
    ShowPreview(false);
  } else {
    // With no coin skin left the chest offers coins, unless it has already paid or been
    // declined; a claim whose ad is showing keeps the offer hidden.
    ShowPreview(false);
    SetShown(Get5kCoin, offer_ != ChestOffer::Paying);
    if (Get5kCoin) {
      if (auto* button = Get5kCoin->GetComponent<engine::Button>()) button->interactable = true;
    }
  }
  GameBase::SetChestWinReward(0);
}

void WinPopup::SetupSkinImage() {
  skinID = Catalogue().GetIdCanBuyByCash();
  MainSkin* preview = previewSkin.TryGet();
  if (!preview && mainView) preview = mainView->GetComponentInChildren<MainSkin>(true);
  if (preview) {
    if (skinConfig) preview->skinConfig = skinConfig;
    preview->TrySkin(skinID);
  }
  GameBase::SetCurrentSkinIdChest(skinID);
  previewSetUp_ = true;
}

void WinPopup::RefreshPreview() {
  ShowPreview(true);
  if (!previewFixed_) SetupSkinImage();
}

void WinPopup::ShowPreview(bool shown) {
  SetShown(mainView, shown);
  SetShown(previewStage, shown);
}

void WinPopup::PlayFxWin() {
  FXManager& fx = FXManager::Instance();
  fxWinCircle = fx.PlayFxWinCircle(CanvasPlaceOf(skin.TryGet()), fxPrefabs.TryGet());
  fxWinVerticle = fx.PlayFxWinVerticle(CanvasPlaceOf(tabContinue ? &tabContinue->Owner() : nullptr),
                                       fxPrefabs.TryGet());
  TiltUp(fxWinVerticle);
}

void WinPopup::PlayFxLight() {
  fxLight = FXManager::Instance().PlayFxLight(CanvasPlaceOf(skin.TryGet()), fxPrefabs.TryGet());
  TiltUp(fxWinVerticle);
}

void WinPopup::FreeCoinBtnPressedressed() {
  if (AdsManager::IsRewardLoaded()) isClickBtnAds = true;
  AdsManager::ShowRewardedAd(
      [this] {
        isWatchAdsBonusMoney = true;
        AnalyticsManager::LogEventVideoRewardIAPShop();
        // With the level's coins already paid, the level pays the multiplier times them in all;
        // the bonus only ever adds.
        GameBase::AddTotalCoin(std::max(indexBonusMoney - 1, 0) * Config::CoinPerLevel());
        SoundManager::Instance().PlaySfx(SoundType::PurchaseComplete);
        SetUsable(AdsBtn, false);
        SetShown(AdsBtn, false);
      },
      [this] { isClickBtnAds = false; });
}

void WinPopup::ResetFullChest() {
  if (percent < kChestFull) return;
  percent = 0;
  GameBase::SetChestWinReward(0);
  ShowPercent();
}

void WinPopup::ClaimChest() {
  // An offer pays once; with no ad to watch it stays on screen for a later try.
  if (offer_ != ChestOffer::Offered || !AdsManager::IsRewardLoaded()) return;
  if (Catalogue().HasCashSkinCanBuy()) {
    // The claim grants the skin on the preview, picked now if this screen has shown none yet;
    // the later timed picks leave it be.
    if (!previewSetUp_) SetupSkinImage();
    ShowPreview(true);
    previewFixed_ = true;
  }
  offer_ = ChestOffer::Paying;
  SetUsable(tabContinue, true);
  const bool chest_shown = chest && chest->Owner().ActiveSelf();
  const bool coins_shown = Get5kCoin && Get5kCoin->ActiveSelf();
  ShowOffer(false, false, false);
  AdsManager::ShowRewardedAd([this] { PayChest(); },
                             [this, chest_shown, coins_shown] {
                               // Skipped: the offer comes back as it was. If the timed result
                               // step ran meanwhile, the chest stays put away and a coin
                               // offer it held back shows now.
                               offer_ = ChestOffer::Offered;
                               const bool result_due = GameBase::ChestWinReward() >= kChestFull;
                               ShowOffer(true, chest_shown && result_due,
                                         coins_shown || (!result_due && !previewFixed_));
                             });
}

void WinPopup::ShowOffer(bool shown, bool chest_shown, bool coins_shown) {
  SetShown(chest, chest_shown);
  SetShown(claimChest, shown);
  SetShown(container, shown);
  if (SkinPanel) {
    SkinPanel->Owner().SetActive(shown);
    if (shown) SkinPanel->alpha = 1;
  }
  SetShown(Get5kCoin, coins_shown);
  if (Get5kCoin) {
    if (auto* button = Get5kCoin->GetComponent<engine::Button>()) button->interactable = shown;
  }
}

void WinPopup::PayChest() {
  if (offer_ != ChestOffer::Paying) return;
  offer_ = ChestOffer::Settled;
  ResetFullChest();
  SetShown(fxLight, false);
  SetShown(Get5kCoin, false);
  FadeSkinPanelOut(kClaimFadeOutSeconds);
  // The claim fixed the preview's skin exactly when it grants a skin.
  if (previewFixed_) {
    SetShown(textRecivedReward, true);
    GetSkinBtnClick();
  } else {
    Get5KBtnClick();
    SetShown(textRecivedReward, true);
  }
}

void WinPopup::NoThanksBtnClick() {
  if (offer_ != ChestOffer::Offered) return;
  offer_ = ChestOffer::Settled;
  SetShown(Get5kCoin, false);
  SetShown(chest, true);
  FadeSkinPanelOut(kDeclineFadeOutSeconds);
  SetUsable(tabContinue, true);
  ResetFullChest();
}

void WinPopup::GetSkinBtnClick() {
  AnalyticsManager::LogEventVideoRewardIAPShop();
  if (const SkinData* data = Catalogue().GetSkinData(skinID)) data->SetIsUnlocked(true);
  GameBase::SetCurrentSkinMain(skinID);
  SoundManager::Instance().PlaySfx(SoundType::PurchaseComplete);
}

void WinPopup::Get5KBtnClick() {
  AnalyticsManager::LogEventVideoRewardIAPShop();
  GameBase::AddTotalCoin(kChestCoins);
  SoundManager::Instance().PlaySfx(SoundType::PurchaseComplete);
}

void WinPopup::NextBtnPressed() {
  isClickBtnAds = true;
  LevelManager& levels = LevelManager::Instance();
  levels.StopTimer();
  levels.SetTotalLevelWin(levels.TotalLevelWin() + 1);
  OnTabContinue();
  AdsManager::ShowInterstitial([] { SoundManager::Instance().PlayMusic(); });
}

void WinPopup::OnTabContinue() {
  SetUsable(tabContinue, false);
  DestroyEffects();
  LevelManager::Instance().WinGame(true);
  Close();
}

void WinPopup::OnHomeBtn() {
  DestroyEffects();
  LevelManager::Instance().WinGame(false);
  Close();
}

void WinPopup::DestroyEffects() {
  Destroy(fxWinCircle);
  Destroy(fxWinVerticle);
  Destroy(fxLight);
}

const SkinConfig& WinPopup::Catalogue() const {
  return skinConfig ? *skinConfig : RootView::Instance().GetSkinConfig();
}

void WinPopup::PlayChest(std::string_view clip) {
  if (chest) chest->Play(clip);
}

void WinPopup::FadeSkinPanelOut(float seconds) {
  if (!SkinPanel) return;
  engine::tween::To<float>([this] { return SkinPanel->alpha; },
                           [this](float value) { SkinPanel->alpha = value; }, 0, seconds)
      .OnComplete([this] { SetShown(SkinPanel, false); });
}

}  // namespace Tovima::UI::Popups
