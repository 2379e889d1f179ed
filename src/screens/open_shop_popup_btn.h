// Marks a button that opens the shop from wherever it is placed (the coin counter's plus on the
// home screen). Its OnClicked shows the shop, animated over what is open, once the shop exists.
#pragma once

#include "engine/scene/component.h"

namespace Tovima::UI {

class OpenShopPopupBtn : public engine::Behaviour<OpenShopPopupBtn> {};

}  // namespace Tovima::UI
