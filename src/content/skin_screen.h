// The look of the skin screen: a warm backdrop that takes every tap, the coin counter, the
// girl turning on her own little stage at the top, and below her a cream panel with the
// scrolling grid of outfit cards. Made under the popup stack's object.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

std::vector<std::string> SkinScreenFiles();
void BuildSkinScreen(engine::GameObject& popups);

}  // namespace content
