// The look of the settings screen: a shade over the home that takes every tap, and a cream
// panel with the title, Close and three switches (music, sound effects, vibration), each with
// its icon and name. Made under the popup stack's object.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

void BuildSettingsScreen(engine::GameObject& popups);

}  // namespace content
