// The room shop and the visit screen: the shop's coin counter, close and visit buttons and its
// list along the right edge, over a clear shade through which the room shows and pans; the row
// template; and the visit screen's three room cards.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

std::vector<std::string> RoomScreensFiles();
// Made under the popup stack, after the home screen, whose controls the shop hides.
void BuildRoomScreens(engine::GameObject& popups);

}  // namespace content
