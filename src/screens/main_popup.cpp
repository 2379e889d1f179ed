/*
 * Runs the home screen through its popup steps and keeps its badges up to date. Before a show it
 * loads the room data, turns the main view on and may raise the daily flag; after it come the room
 * camera, the banner and, on a first run, level 1. Dismissal takes the banner, main view and
 * camera away again. The canvas alpha and the main view are separate switches: Visible changes
 * both, while the overlays use only the second.
 */
#include "screens/main_popup.h"

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "foundation/core/time_utils.h"
#include "foundation/popups/base_popup_controller.h"
#include "foundation/startup/root_view.h"
#include "screens/daily/daily_popup.h"
#include "screens/rooms/room_decor_config.h"
#include "screens/rooms/room_manager.h"
#include "screens/rooms/room_popup.h"
#include "screens/setting_manager.h"
#include "screens/shop/shop_popup.h"
#include "screens/skins/skin_popup.h"
#include "state/ads_manager.h"
#include "state/game_base.h"
#include "state/level_manager.h"
#include "state/skin_config.h"

namespace {

// Above this the home counts as shown; the heads-up layers set it to 0 or 1.
constexpr float kVisibleAlpha = 0.9f;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void MainPopup::OnCloned(const engine::CloneMap& map) {
  map.Remap(mainView);
  map.Remap(shadow);
  map.Remap(BtnDebug);
  map.Remap(DebugPanel);
  map.Remap(notiCostumes);
  map.Remap(notiDaily);
  map.Remap(levalManager);
}

void MainPopup::AfterInstantiate() {
  settingManager_ = Owner().GetComponentInChildren<::SettingManager>(true);
  if (settingManager_) settingManager_->Initialize();
}

void MainPopup::BeforeShow(const std::any&) {
  RoomDecorConfig::Instance().LoadData();
  SetMainView(true);
  // The flag is only ever raised here; claiming the reward lowers it.
  if (GameBase::ClaimedDay() < Quillary::Utils::TimeUtils::CurrentDays() &&
      GameBase::TotalClaimedDays() <= kLastStreakDay) {
    GameBase::SetisClaimDaily(1);
  }
}

void MainPopup::AfterShow() {
  if (RoomManager::instance) RoomManager::instance->ShowCameraRoom();
  AdsManager::ShowBanner();
  StartFirstLevel();
}

void MainPopup::StartFirstLevel() {
  // Either sign is enough to stop: a level above 1, or the stored mark that level 1 was already
  // started.
  if (GameBase::CurrentLevel() > 1 || GameBase::IsStartLv1() != 0) return;
  LevelManager* levels = levalManager ? levalManager->GetComponent<LevelManager>() : nullptr;
  if (!levels) {
    engine::log::Warn("The home screen has no level manager to start level 1 with");
    return;
  }
  levels->OnPlayButtonClick();
  // The mark is stored only after the level was started. The early return above leaves it at 0, so
  // the next show tries again.
  GameBase::SetIsStartLv1(1);
}

void MainPopup::Update() {
  // The catalogue is null while there is no root view and none was set here, and the costume badge
  // then stays off.
  const SkinConfig* catalogue = Catalogue();
  SetShown(notiCostumes, catalogue && catalogue->HasNoti());
  SetShown(notiDaily, GameBase::isClaimDaily() == 1);
}

void MainPopup::BeforeDismiss() {
  AdsManager::HideBanner();
  BasePopup::BeforeDismiss();
}

void MainPopup::AfterDismissed() {
  // The main view and the room camera stay on until the dismissal is over, so the room does not
  // vanish while the screen is still leaving.
  SetMainView(false);
  if (RoomManager::instance) RoomManager::instance->HideCameraRoom();
}

// The main view goes off in both directions. Visible(true) restores only the alpha; the view
// itself comes back through BeforeShow or ActiveMainView.
void MainPopup::Visible(bool on) {
  GetCanvasGroup().alpha = on ? 1.0f : 0.0f;
  SetMainView(false);
}

bool MainPopup::IsVisible() const { return GetCanvasGroup().alpha > kVisibleAlpha; }

void MainPopup::DeActiveMainView() { SetMainView(false); }

void MainPopup::ActiveMainView() { SetMainView(true); }

void MainPopup::OpenDailyRewardPopup() {
  Controller().Show<Tovima::UI::Popups::DailyPopup>(false);
  // The home is not dismissed when an overlay opens on top of it, so BeforeDismiss does not run
  // and the banner has to be hidden here.
  AdsManager::HideBanner();
}

void MainPopup::OpenIAPPopup() { Controller().Show<Tovima::UI::Popups::ShopPopup>(false); }

void MainPopup::OpenSkinPopup() {
  Controller().Show<Tovima::UI::Popups::SkinPopup>(false);
  AdsManager::HideBanner();
}

void MainPopup::OpenRoomDecor() { Controller().Show<Tovima::UI::Popups::RoomPopup>(false); }

void MainPopup::OnOpenDebug() { SetShown(DebugPanel, true); }

void MainPopup::CloseDebug() { SetShown(DebugPanel, false); }

const SkinConfig* MainPopup::Catalogue() const {
  // A catalogue set on this screen wins over the root view's. IsExist is asked first because
  // Update comes here every frame, whether or not a root view exists.
  if (skinConfig) return skinConfig.get();
  return RootView::IsExist() ? &RootView::Instance().GetSkinConfig() : nullptr;
}

void MainPopup::SetMainView(bool shown) { SetShown(mainView, shown); }
