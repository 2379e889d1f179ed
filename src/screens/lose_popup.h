// The screen after a lost level: try the level again, skip it after a rewarded ad, or go home.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
}

namespace Tovima::UI::Popups {

class LosePopup : public engine::Behaviour<LosePopup, BasePopup> {
 public:
  engine::Handle<engine::Button> freeCoinAdBtn;
  engine::Handle<engine::Button> skipBtn;
  engine::Handle<engine::Button> tryAgain;

  void OnCloned(const engine::CloneMap& map) override;

  void TryAgain();
  void OnSkipBtn();
  void OnHomeBtn();

 protected:
  void BeforeShow(const std::any& data) override;
  void BeforeDismiss() override;
};

}  // namespace Tovima::UI::Popups
