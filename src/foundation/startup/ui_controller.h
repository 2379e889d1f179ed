// The root of the game's interface: sets up the popup stack and shows the home popup.
#pragma once

#include "engine/scene/component.h"
#include "foundation/startup/i_game_core.h"

namespace engine {
class Camera;
}
namespace Tovima::UI::Popups {
class BasePopupController;
}

class UIController : public engine::Behaviour<UIController>, public IGameCore {
 public:
  void Initialize() override;

  engine::Camera* Camera() const { return camera.TryGet(); }
  Tovima::UI::Popups::BasePopupController* Popups() const { return popups.TryGet(); }

 private:
  engine::Handle<engine::Camera> camera;
  engine::Handle<Tovima::UI::Popups::BasePopupController> popups;
};
