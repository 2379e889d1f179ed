// The look of the daily reward screen: a shade over the home that takes every tap, the coin
// counter, and a cream panel with the title, Close, the seven day cells (six small ones in two
// rows and the large last day with the skin's card), the claim button and the claim after an ad
// worth five times as much, and the coin fly that pours the coins into the counter. Made under
// the popup stack's object.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

// The reward table and the pictures it names.
std::vector<std::string> DailyScreenFiles();
void BuildDailyScreen(engine::GameObject& popups);

}  // namespace content
