/*
 * Holds the start and the finish the minigames share: SetUpHidden takes a game's camera and hides
 * the game, and ReturnHome goes back to the home view. Both leave the game inactive with its own
 * camera off.
 */
#include "minigames/mini_game_base.h"

#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/camera_manager.h"
#include "screens/main_popup.h"

namespace Tovima::Minigame {

const char* MiniGameBase::ScoreName(int result) {
  switch (result) {
    case 0:
      return "Very Bad";
    case 1:
      return "Bad";
    case 2:
      return "Normal";
    case 3:
      return "Very Fun";
    // A score outside 0 to 3, such as -1 or 4, still gets a printable word.
    default:
      return "Error";
  }
}

void MiniGameBase::SetUpHidden(const engine::Handle<engine::Camera>& camera) {
  activated_ = false;
  Owner().SetActive(false);
  _camera = camera;
  if (engine::Camera* own = _camera.TryGet()) own->SetEnabled(false);
}

void MiniGameBase::ReturnHome() {
  using Tovima::UI::Popups::BasePopupController;
  using Tovima::UI::Popups::PopupController;
  if (engine::Camera* main = CameraManager::Instance().cameraMain.TryGet()) main->SetEnabled(true);
  PopupController::Instance().Show<MainPopup>(false,
                                              BasePopupController::ShowAction::DismissCurrent);
  if (engine::Camera* own = _camera.TryGet()) own->SetEnabled(false);
  activated_ = false;
  Owner().SetActive(false);
}

}  // namespace Tovima::Minigame
