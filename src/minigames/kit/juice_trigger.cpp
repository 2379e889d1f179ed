/*
 * Attaches the juice to the hand that touches it, eases it into one fixed pose, and destroys it
 * when the drinking time is over.
 */
#include "minigames/kit/juice_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kSettleSeconds = 0.2f;  // into the pose in the hand
constexpr engine::Vec3 kJuiceInHand{-0.343f, -0.661f, 0.122f};
constexpr engine::Vec3 kJuiceTurnInHand{2.4f, -233.9f, 17.33f};
constexpr float kDrinkSeconds = 2.2f;
}  // namespace

void JuiceTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::log::Info("trigger");
  if (!other.Owner().CompareTag("hand")) return;
  // The pose constants are local to the hand, so the parent has to change before the tweens begin.
  Owner().SetParent(&other.Owner());
  engine::tween::LocalMove(Owner(), kJuiceInHand, kSettleSeconds);
  engine::tween::LocalRotate(Owner(), kJuiceTurnInHand, kSettleSeconds);
  engine::log::Info("Take cup");
  // Counted from the touch: 0.2 s to settle, then about 2 s held.
  engine::tween::Sequence()
      .At(kDrinkSeconds, [this] { GetWorld().Destroy(Owner()); })
      .SetTarget(Owner());
}
