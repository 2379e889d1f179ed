/*
 * Looks up its two parts once the base has initialised, and remaps their handles in a clone.
 */
#include "actors/player_actor.h"

namespace Tovima::Views::Actors {

void PlayerActor::Initialize() {
  Actor::Initialize();
  actionList = Get<Components::ActionListComponent>();
  animator = Get<Components::AnimatorComponent>();
}

void PlayerActor::OnCloned(const engine::CloneMap& map) {
  Actor::OnCloned(map);
  map.Remap(actionList);
  map.Remap(animator);
}

}  // namespace Tovima::Views::Actors
