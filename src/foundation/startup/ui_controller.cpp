/*
 * Finds the camera and the popup controller below its object and opens the home screen.
 */
#include "foundation/startup/ui_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "foundation/core/pelmer.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/main_popup.h"

using Tovima::UI::Popups::BasePopupController;

void UIController::Initialize() {
  camera = Owner().GetComponentInChildren<engine::Camera>();
  popups = Owner().GetComponentInChildren<BasePopupController>();
  // Registers the popups by class; before this, Show would not find MainPopup.
  popups->Initialize();
  Quillary::DebugUtils::Pelmer::Log("Load UI");
  popups->Show<MainPopup>(true, BasePopupController::ShowAction::DoNothing);
}
