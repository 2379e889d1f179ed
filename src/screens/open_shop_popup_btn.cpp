/*
 * A click on the button sharing this component's object reaches OnClicked through a handle, so a
 * click arriving after the component is gone does nothing; an object without a button binds
 * nothing.
 */
#include "screens/open_shop_popup_btn.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/shop/shop_popup.h"

namespace Tovima::UI {

void OpenShopPopupBtn::Awake() {
  if (auto* button = Owner().GetComponent<engine::Button>()) {
    button->AddListener([self = engine::Handle<OpenShopPopupBtn>(this)] {
      if (self) self->OnClicked();
    });
  }
}

void OpenShopPopupBtn::OnClicked() {
  Popups::PopupController::Instance().Show<Popups::ShopPopup>(true);
}

}  // namespace Tovima::UI
