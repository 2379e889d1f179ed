// The screens the home opens over itself: the daily reward, the shop, the skins, the settings,
// and the room shop with its visit screen. Each is built by its own builder; this is the one
// list of them the game scene makes under its popup stack.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

std::vector<std::string> HomeOverlayFiles();
void BuildHomeOverlays(engine::GameObject& popups);

}  // namespace content
