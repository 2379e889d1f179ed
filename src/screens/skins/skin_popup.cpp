/*
 * Builds the skin grid once and runs the screen's show and dismiss steps. Setup keeps making rows,
 * which take skins and advance a shared index, until the catalogue is used up. Cells call back
 * into TrySkin for the preview and SelectSkin for a refresh of the rows. Showing hides the home's
 * main view and turns the preview stage on; dismissing reverses both. Cameras rest only after the
 * show and wake first on dismissal.
 */
#include "screens/skins/skin_popup.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/popups/base_popup_controller.h"
#include "foundation/startup/root_view.h"
#include "minigames/kit/main_skin.h"
#include "screens/daily/daily_popup.h"
#include "screens/main_popup.h"
#include "screens/rooms/room_popup.h"
#include "screens/shop/shop_popup.h"
#include "screens/skins/skin_row.h"
#include "state/ads_manager.h"
#include "state/analytics_manager.h"
#include "state/skin_config.h"

#include <string>

namespace Tovima::UI::Popups {

void SkinPopup::OnCloned(const engine::CloneMap& map) {
  map.Remap(main);
  map.Remap(mainView);
  map.Remap(skinRowPrefab);
  map.Remap(content);
  map.Remap(previewStage);
  for (auto& row : SkinRows) map.Remap(row);
}

void SkinPopup::AfterInstantiate() { Setup(); }

void SkinPopup::Setup() {
  if (!skinRowPrefab || !content) {
    engine::log::Error("{}: no row template or no content to build the grid in", Owner().Path());
    return;
  }
  const SkinConfig& catalogue = Catalogue();
  const int count = GetCountSkin();
  int index = 0;
  // Seven skins take index from 0 to 3, 6 and 7, giving SkinRow0 to SkinRow2 with one cell in the
  // last.
  while (index < count) {
    engine::GameObject& made = GetWorld().Instantiate(*skinRowPrefab, content.TryGet());
    made.SetName("SkinRow" + std::to_string(SkinRows.size()));
    SkinRow* row = made.GetComponent<SkinRow>();
    const int first = index;
    if (row) row->Setup(catalogue, index, *this);
    // Also catches a template without a SkinRow, since index then stays put too.
    if (index == first) {
      // A row that takes no skin would be made again and again.
      engine::log::Error("{}: the row template makes no cells", Owner().Path());
      return;
    }
    SkinRows.emplace_back(row);
  }
}

void SkinPopup::Refesh() {
  for (const auto& row : SkinRows) {
    if (row) row->Refesh();
  }
}

// A cell stores the new skin before calling this, so the refresh moves the mark from the old cell
// to the new one.
void SkinPopup::SelectSkin() { Refesh(); }

void SkinPopup::TrySkin(int skinId) {
  if (MainSkin* preview = Preview()) preview->TrySkin(skinId);
}

int SkinPopup::GetCountSkin() const { return static_cast<int>(Catalogue().SkinDatas.size()); }

void SkinPopup::OpenIAPPopup() {
  Controller().Show<ShopPopup>(false, BasePopupController::ShowAction::DismissCurrent);
}

void SkinPopup::BeforeShow(const std::any&) {
  AnalyticsManager::LogEventOpenSkinShop();
  if (::MainPopup* home = Home()) home->DeActiveMainView();
  ShowStage(true);
  if (MainSkin* preview = Preview()) {
    // Handed over before ChangeSkin, so the preview has the grid's catalogue when it dresses.
    if (skinConfig) preview->skinConfig = skinConfig;
    // A skin tried on at the last visit comes off.
    preview->ChangeSkin();
  }
  Refesh();
  // The other overlays of the home make way, open or not; the daily screen's and the shop's
  // dismissals turn the home's main view back on.
  Controller().Dismiss<RoomPopup>(true);
  Controller().Dismiss<DailyPopup>(true);
  Controller().Dismiss<ShopPopup>(true);
}

// Once the screen is whole: what lies under it costs a frame its budget and shows nowhere.
void SkinPopup::AfterShow() { RestCameras(); }

void SkinPopup::BeforeDismiss() {
  WakeCameras();
  AdsManager::ShowBanner();
  if (::MainPopup* home = Home()) home->ActiveMainView();
  ShowStage(false);
  BasePopup::BeforeDismiss();
}

const SkinConfig& SkinPopup::Catalogue() const {
  return skinConfig ? *skinConfig : RootView::Instance().GetSkinConfig();
}

MainSkin* SkinPopup::Preview() const {
  return mainView ? mainView->GetComponentInChildren<MainSkin>(true) : nullptr;
}

::MainPopup* SkinPopup::Home() const {
  // Null when the stack's main popup is of another type, so callers test the result.
  return dynamic_cast<::MainPopup*>(Controller().MainPopup());
}

void SkinPopup::ShowStage(bool shown) {
  if (previewStage) previewStage->SetActive(shown);
}

void SkinPopup::RestCameras() {
  for (engine::Camera* camera : engine::Camera::AllByDepth()) {
    if (camera->offscreen) continue;
    camera->SetEnabled(false);
    // Kept as a handle, so a camera destroyed while the screen is open is skipped on waking.
    restedCameras_.emplace_back(camera);
  }
}

void SkinPopup::WakeCameras() {
  for (const auto& camera : restedCameras_) {
    if (camera) camera->SetEnabled(true);
  }
  // Emptied so that a second dismissal does not switch the same cameras on again.
  restedCameras_.clear();
}

}  // namespace Tovima::UI::Popups
