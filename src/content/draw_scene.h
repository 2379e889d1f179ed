// Drawing on her face as it stands in the living room: the girl dozing on the sofa, the camera
// poses of the glide to her face, the marker that moves in and the one under the finger, the
// painting set-up on her face, the wake bar, the speech bubbles, the hint and the confirm
// button; and the emoji faces of its heads-up layer.
#pragma once

namespace engine {
class GameObject;
}
namespace Tovima::UI::Popups {
class MiniGame5Popup;
}

namespace content {

struct Kitchen;

// The game under `parent` (the minigame controller's object), in the living room.
void BuildDrawGame(const Kitchen& kitchen, engine::GameObject& parent);
// The emoji faces the popup throws as the level starts.
void BuildDrawGameBurst(Tovima::UI::Popups::MiniGame5Popup& popup);

}  // namespace content
