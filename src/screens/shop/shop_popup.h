// The shop screen: free coins after a rewarded ad, paid with a coin fly when its first coin
// lands, and never less than once, however the fly ends.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

#include <any>

namespace engine {
class Button;
class Text;
}  // namespace engine
class CoinGeneration;
class MainPopup;

namespace Tovima::UI::Popups {

class ShopPopup : public engine::Behaviour<ShopPopup, BasePopup> {
 public:
  // Set by the scene.
  engine::Handle<engine::Button> freeCoinAdBtn;
  engine::Handle<::CoinGeneration> CoinGeneration;
  // The offer's amount, written at each show from the tuning values.
  engine::Handle<engine::Text> txtFreeCoin;

  void OnCloned(const engine::CloneMap& map) override;

  // The free-coin button, listened to while the screen shows.
  void FreeCoinBtnPressedressed();

 protected:
  void BeforeShow(const std::any& data) override;
  void BeforeDismiss() override;

 private:
  ::MainPopup* Home() const;

  // The button's listener is added once and answers only while the screen shows, since a
  // button cannot take back one listener of several.
  bool listenerAdded_ = false;
  bool listening_ = false;
};

}  // namespace Tovima::UI::Popups
