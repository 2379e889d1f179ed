/*
 * Shows and hides the actor's action list by switching the active state of the object that carries
 * it.
 */
#include "actors/components/action_list_component.h"

#include "actors/actor.h"
#include "engine/scene/game_object.h"

namespace Tovima::Views::Components {

void ActionListComponent::Initialize(Actors::Actor& owner) {
  actor = owner;
  Owner().SetActive(false);
}

void ActionListComponent::Active() { Owner().SetActive(true); }

void ActionListComponent::EndBattle() { Owner().SetActive(false); }

}  // namespace Tovima::Views::Components
