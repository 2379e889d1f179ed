/*
 * Passes a component's routines, timed calls and enabled changes on to the world of its owner,
 * which is set when an object attaches it; asking for the owner before that throws.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

GameObject& Component::Owner() const {
  if (!owner_) throw EmptyHandleError("component is not attached to an object");
  return *owner_;
}

Transform& Component::GetTransform() const { return Owner().GetTransform(); }
World& Component::GetWorld() const { return Owner().GetWorld(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Without an owner only the flag changes, as GetWorld would throw.
  if (owner_) GetWorld().EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && !owner_->Dormant() && owner_->ActiveInHierarchy();
}

void Component::StartRoutine(Routine routine) {
  GetWorld().StartRoutine(*this, std::move(routine));
}
void Component::StopAllRoutines() { GetWorld().StopRoutines(*this); }

void Component::Invoke(std::function<void()> call, float delay) {
  // Shares AddTimedCall with InvokeRepeating; -1 takes the period's place, as a single call has
  // none.
  GetWorld().AddTimedCall(*this, std::move(call), delay, -1);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float period) {
  GetWorld().AddTimedCall(*this, std::move(call), delay, period);
}

void Component::CancelInvoke() { GetWorld().CancelTimedCalls(*this); }

}  // namespace engine
