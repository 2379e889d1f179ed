// The player's actor: an actor that, once initialised, keeps its action list and its animator
// part at hand.
#pragma once

#include "actors/actor.h"
#include "actors/components/action_list_component.h"
#include "actors/components/animator_component.h"
#include "engine/scene/handle.h"

namespace Tovima::Views::Actors {

class PlayerActor : public engine::Behaviour<PlayerActor, Actor> {
 public:
  void Initialize() override;

  Components::ActionListComponent* ActionList() const { return actionList.TryGet(); }
  void SetActionList(Components::ActionListComponent* list) { actionList = list; }
  Components::AnimatorComponent* Animator() const { return animator.TryGet(); }
  void SetAnimator(Components::AnimatorComponent* part) { animator = part; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Handle<Components::ActionListComponent> actionList;
  engine::Handle<Components::AnimatorComponent> animator;
};

}  // namespace Tovima::Views::Actors
