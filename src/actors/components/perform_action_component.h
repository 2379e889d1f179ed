// An actor's slot for performing actions: at initialisation it makes the actor's own copy of
// each authored action, and asked to perform a kind it starts the first copy of that kind,
// unless an action is still running. Dying or coming back interrupts the running action.
#pragma once

#include "actors/actions/abstract_action.h"
#include "actors/actions/action_type.h"
#include "actors/i_component.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <any>
#include <memory>
#include <vector>

namespace Tovima::Views::Components {

class PerformActionComponent : public engine::Behaviour<PerformActionComponent>, public IComponent {
 public:
  // Authored.
  std::vector<std::shared_ptr<const Actions::AbstractAction>> actions;

  PerformActionComponent() = default;
  // A copy has the authored actions but no live copies: its actor initialises it afresh.
  PerformActionComponent(const PerformActionComponent& other);

  void Initialize(Actors::Actor& actor) override;
  Actors::Actor* Actor() const { return actor_.TryGet(); }
  Actions::AbstractAction* CurrentAction() const { return currentAction.get(); }
  const std::vector<std::shared_ptr<Actions::AbstractAction>>& LiveActions() const {
    return liveActions;
  }

  void Perform(Actions::ActionType type, const std::any& data = {});
  // The first live copy of the kind, or null.
  Actions::AbstractAction* GetAction(Actions::ActionType type) const;
  void OnDead();
  void OnRespawn();
  void OnInitialized() {}

  void OnCloned(const engine::CloneMap& map) override { map.Remap(actor_); }

 private:
  std::shared_ptr<Actions::AbstractAction> LiveOf(Actions::ActionType type) const;
  void InterruptCurrent();

  engine::Handle<Actors::Actor> actor_;
  std::shared_ptr<Actions::AbstractAction> currentAction;
  std::vector<std::shared_ptr<Actions::AbstractAction>> liveActions;
};

}  // namespace Tovima::Views::Components
