// The home screen: the hub a player returns to between levels. It holds the home's main view
// (the girl in the room), the entry buttons to the other screens with two badges (a skin that
// can be afforded, a daily reward that waits) and the level's Play button, and on the very first
// run it starts level 1 by itself.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/popups/base_popup.h"

#include <memory>

class SettingManager;
class SkinConfig;

class MainPopup : public engine::Behaviour<MainPopup, Tovima::UI::Popups::BasePopup> {
 public:
  // A daily reward waits only while the streak has not gone past its last day.
  static constexpr int kLastStreakDay = 7;

  // Set by the scene.
  engine::Handle<engine::GameObject> mainView;
  engine::Handle<engine::GameObject> shadow;
  engine::Handle<engine::GameObject> BtnDebug;
  engine::Handle<engine::GameObject> DebugPanel;
  engine::Handle<engine::GameObject> notiCostumes;
  engine::Handle<engine::GameObject> notiDaily;
  // The object that carries the scene's LevelManager.
  engine::Handle<engine::GameObject> levalManager;
  // The catalogue the skin badge reads; empty: the scene root's.
  std::shared_ptr<const SkinConfig> skinConfig;

  bool IsMainPopup() const override { return true; }
  void OnCloned(const engine::CloneMap& map) override;
  // The badges follow the coins and the daily flag every frame.
  void Update() override;

  // The one SettingManager below the screen, found when the stack registers it.
  ::SettingManager* SettingManager() const { return settingManager_.TryGet(); }

  // The heads-up layers of a level hide the home (clear, without its main view) and show it
  // again; showing the home screen brings the main view back.
  void Visible(bool on);
  bool IsVisible() const;
  // The overlays opened over the home switch its main view off while they show.
  void DeActiveMainView();
  void ActiveMainView();

  // The developer's panel, in debug builds.
  void OnOpenDebug();
  void CloseDebug();
  // The entry buttons: each overlay opens on top of the home, which stays on the stack below.
  void OpenDailyRewardPopup();
  void OpenIAPPopup();
  void OpenSkinPopup();
  void OpenRoomDecor();

 protected:
  void AfterInstantiate() override;
  void BeforeShow(const std::any& data) override;
  void AfterShow() override;
  void BeforeDismiss() override;
  void AfterDismissed() override;

 private:
  const SkinConfig* Catalogue() const;
  void SetMainView(bool shown);
  // Level 1 plays by itself on the very first run, once for the life of the installation.
  void StartFirstLevel();

  engine::Handle<::SettingManager> settingManager_;
};
