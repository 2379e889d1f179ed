// The settings screen: three switches (music, sound effects, vibration) that act at once. It
// opens over the home, animated, and shows each switch's stored state without a slide.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

#include <vector>

class MainPopup;
class SettingItemButton;

namespace Tovima::UI::Popups {

class SettingPopup : public engine::Behaviour<SettingPopup, BasePopup> {
 public:
  // Set by the scene: one a switch, read in this order.
  std::vector<engine::Handle<SettingItemButton>> items;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void BeforeShow(const std::any& data) override;
  void BeforeDismiss() override;

 private:
  ::MainPopup* Home() const;
};

}  // namespace Tovima::UI::Popups
