// The root of the game scene. When it is created it runs the whole set-up, in order: first-run
// data, the level side, the user interface; then it hides the loading overlay.
#pragma once

#include "foundation/core/singleton.h"

#include <memory>

class SkinConfig;
class UIController;

namespace Tovima::GameManagers {
class GameManager;
}

class RootView : public Quillary::Singletons::Singleton<RootView> {
 public:
  std::shared_ptr<SkinConfig> skinConfig;

  void Awake() override;

  void LoadData();
  void LoadLevel();
  void LoadUI();
  void LoadPlayerData() {}

  SkinConfig& GetSkinConfig() const;
  UIController* GetUIController() const { return uiController.TryGet(); }
  Tovima::GameManagers::GameManager* GetGameManager() const { return gameManager.TryGet(); }
  static bool Initialized() { return initialized; }

 private:
  engine::Handle<UIController> uiController;
  engine::Handle<Tovima::GameManagers::GameManager> gameManager;
  static inline bool initialized = false;
};
