// The skin screen: a live preview of the girl and a scrolling grid of her skins, three a row,
// built once from the catalogue when the popup stack registers the screen. Tapping a skin's
// picture tries it on the preview; its select button makes it the worn skin, stored at once.
// Every show puts the worn skin back on the preview and refreshes every cell from the store.
// The screen covers the whole screen, so while it shows the 3D cameras under it rest.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/popups/base_popup.h"

#include <memory>
#include <vector>

class MainPopup;
class MainSkin;
class SkinConfig;
class SkinRow;

namespace engine {
class Camera;
}

namespace Tovima::UI::Popups {

class SkinPopup : public engine::Behaviour<SkinPopup, BasePopup> {
 public:
  // Set by the scene.
  engine::Handle<engine::GameObject> main;
  // The preview model; it carries the MainSkin that wears and tries the skins.
  engine::Handle<engine::GameObject> mainView;
  // The row template, copied under `content` for every three skins.
  engine::Handle<engine::GameObject> skinRowPrefab;
  // The catalogue the grid is built from; empty: the scene root's.
  std::shared_ptr<const SkinConfig> skinConfig;
  // The scrolling content that receives the rows.
  engine::Handle<engine::GameObject> content;
  // What the preview stands in (the model and the camera the screen shows): on only while the
  // screen is, so a closed screen costs nothing.
  engine::Handle<engine::GameObject> previewStage;

  // Made by Setup.
  std::vector<engine::Handle<SkinRow>> SkinRows;

  void OnCloned(const engine::CloneMap& map) override;

  // Builds the rows, once.
  void Setup();
  // Every row refreshes every cell from the stored state.
  void Refesh();
  void SelectSkin();
  // The preview wears the skin; nothing is stored.
  void TrySkin(int skinId);
  int GetCountSkin() const;
  // The coin shop, in place of this screen.
  void OpenIAPPopup();

 protected:
  void AfterInstantiate() override;
  void BeforeShow(const std::any& data) override;
  void AfterShow() override;
  void BeforeDismiss() override;

 private:
  const SkinConfig& Catalogue() const;
  MainSkin* Preview() const;
  ::MainPopup* Home() const;
  void ShowStage(bool shown);
  // Switches off the cameras that draw on the screen, and back on: those this screen switched
  // off, which may well be none (a screen closed without being open).
  void RestCameras();
  void WakeCameras();

  std::vector<engine::Handle<engine::Camera>> restedCameras_;
};

}  // namespace Tovima::UI::Popups
