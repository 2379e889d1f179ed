// The look of the shop: a shade over the home that takes every tap, the coin counter, and a
// cream panel with the title, Close and the free-coin offer (a sack of coins and a button with
// the video mark and the amount), with the coin fly that pours the coins into the counter. Made
// under the popup stack's object.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

void BuildShopScreen(engine::GameObject& popups);

}  // namespace content
