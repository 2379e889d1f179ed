// Opens the shop from wherever it is placed (the coin counter's plus on the home screen): it
// listens to the button on its own object, and a click shows the shop, animated, over what is
// open.
#pragma once

#include "engine/scene/component.h"

namespace Tovima::UI {

class OpenShopPopupBtn : public engine::Behaviour<OpenShopPopupBtn> {
 public:
  void Awake() override;
  void OnClicked();
};

}  // namespace Tovima::UI
