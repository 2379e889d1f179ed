/*
 * Reacts to a collider tagged "hand" by parenting the cup to it, easing it into a fixed pose,
 * starting the drink and timing the cup's removal.
 */
#include "minigames/kit/cup_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kSettleSeconds = 0.2f;  // into the pose in the hand
constexpr float kDrinkSeconds = 2.2f;
}  // namespace

void CupTrigger::Start() { cupAnimator = Owner().GetComponent<CupAnimation>(); }

void CupTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::log::Info("trigger");
  if (!other.Owner().CompareTag("hand")) return;
  // Comes before the tweens, whose targets are measured in the hand's space.
  Owner().SetParent(&other.Owner());
  engine::tween::LocalMove(Owner(), kCupInHand, kSettleSeconds);
  engine::tween::LocalRotate(Owner(), kCupTurnInHand, kSettleSeconds);
  engine::log::Info("Take cup");
  // A touch may arrive before Start has filled the handle.
  if (!cupAnimator) cupAnimator = Owner().GetComponent<CupAnimation>();
  if (CupAnimation* animation = cupAnimator.TryGet()) animation->DrinkJuice();
  // Dies with the cup, so a second touch's timer never outlives it.
  engine::tween::DelayedCall(kDrinkSeconds, [this] {
    // Two touches start two timers; the flag lets only the first destroy the cup.
    if (isDestroy) return;
    isDestroy = true;
    GetWorld().Destroy(Owner());
  }).SetTarget(Owner());
}

void CupTrigger::OnCloned(const engine::CloneMap& map) { map.Remap(cupAnimator); }
