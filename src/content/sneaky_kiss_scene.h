// The sneaky kiss as it stands in the living room: the sofa of the intro, the couple's places
// and kiss marks, the father with his newspaper and his view cone (the rays stop at the floor
// and at the couple), the warning mark and the knock, the game's camera, and its layer over the
// scene: speech bubbles, the heart meter, the hold-to-kiss hint, the hand and the fade.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

struct Kitchen;

// The game under `parent` (the minigame controller's object), staged in the living room.
void BuildSneakyKiss(const Kitchen& kitchen, engine::GameObject& parent);

}  // namespace content
