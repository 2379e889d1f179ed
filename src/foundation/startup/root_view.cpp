#include "foundation/startup/root_view.h"

#include "foundation/startup/game_manager.h"
#include "foundation/startup/loading_screen.h"
#include "foundation/startup/ui_controller.h"
#include "state/game_base.h"
#include "state/skin_config.h"

#include <stdexcept>

void RootView::Awake() {
  Singleton::Awake();
  LoadData();
  LoadLevel();
  LoadUI();
  initialized = true;
}

SkinConfig& RootView::GetSkinConfig() const {
  if (!skinConfig) throw std::logic_error("RootView has no skin catalogue");
  return *skinConfig;
}

void RootView::LoadData() {
  // A stored skin the catalogue does not have (a tampered save, or one from a build with other
  // skins) is put back to the default, as on the first run.
  const bool known = GetSkinConfig().GetSkinData(GameBase::CurrentSkinMain()) != nullptr;
  if (!GameBase::IsFirstPlaying() && known) return;
  GameBase::SetIsFirstPlaying(false);
  GameBase::SetCurrentSkinMain(GetSkinConfig().SkinDefault()->Id);
}

void RootView::LoadLevel() {
  gameManager = Owner().GetComponentInChildren<Tovima::GameManagers::GameManager>();
  gameManager->Initialize();
}

void RootView::LoadUI() {
  uiController = Owner().GetComponentInChildren<UIController>();
  uiController->Initialize();
  if (LoadingScreen::IsExist()) LoadingScreen::Instance().OnLoadingFinished();
}
