// The coin counter: a cream pill with the coin at its left end, the balance counting to each new
// value, and a plus that opens the shop. Every screen that pays or spends shows one in its top
// left corner, so a payment is seen arriving wherever it happens.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace content {

// Made under `parent` (a screen's animated group); answers the coin picture, which is where a
// coin fly lands. Without the plus on screens that are themselves the shop.
engine::GameObject& BuildCoinCounter(engine::GameObject& parent, bool with_shop_button = true);

}  // namespace content
