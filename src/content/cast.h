// The couple as scene objects: the model, its animator graph, the animation controller the
// minigames drive, the outfits its skin component switches, and the hand that takes a cup.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class MainAnimationController;

namespace content {

// The father has no outfits to switch and no cup to take: he is built without a skin or a hand.
enum class CastMember { Girl, Boy, Father };

// The files a scene with the couple in it reads, for the loader to fetch ahead.
std::vector<std::string> CastFiles();

// A character under `parent`, dormant or awake as the parent is, standing at its origin.
MainAnimationController& BuildCharacter(engine::GameObject& parent, CastMember who);

}  // namespace content
