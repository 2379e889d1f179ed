/*
 * Runs at most one action at a time for an actor, on private clones of the authored assets that
 * Initialize makes. Perform picks the clone by type, and death or respawn interrupts it.
 */
#include "actors/components/perform_action_component.h"

#include "actors/actor.h"

namespace Tovima::Views::Components {

// Only the assets are carried over; the clones are left out, so a copy needs its own Initialize.
PerformActionComponent::PerformActionComponent(const PerformActionComponent& other)
    : Behaviour(other), IComponent(other), actions(other.actions) {}

void PerformActionComponent::Initialize(Actors::Actor& actor) {
  actor_ = actor;
  liveActions.clear();
  for (const auto& asset : actions) liveActions.push_back(asset->Clone());
  for (const auto& live : liveActions) live->SetIsDone(true);
}

void PerformActionComponent::Perform(Actions::ActionType type, const std::any& data) {
  if (type == Actions::ActionType::None) return;
  // A request during a running action is dropped, not queued.
  if (currentAction && !currentAction->IsDone()) return;
  currentAction = LiveOf(type);
  if (currentAction) currentAction->Perform(*actor_, data);
}

Actions::AbstractAction* PerformActionComponent::GetAction(Actions::ActionType type) const {
  return LiveOf(type).get();
}

std::shared_ptr<Actions::AbstractAction> PerformActionComponent::LiveOf(
    Actions::ActionType type) const {
  for (const auto& live : liveActions) {
    // With two of one type the first wins.
    if (live->actionType == type) return live;
  }
  return nullptr;
}

void PerformActionComponent::OnDead() { InterruptCurrent(); }

void PerformActionComponent::OnRespawn() { InterruptCurrent(); }

void PerformActionComponent::InterruptCurrent() {
  if (currentAction) currentAction->Interrupt();
  currentAction.reset();
}

}  // namespace Tovima::Views::Components
