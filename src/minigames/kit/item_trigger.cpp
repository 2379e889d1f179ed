/*
 * Attaches an item to the hand that touches it, eases it into its pose, and after a delay destroys
 * it if it is food. The pose comes from a PosItemOnHandMiniGame4 on the same object.
 */
#include "minigames/kit/item_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/pos_item_on_hand.h"

namespace {
constexpr float kSettleSeconds = 0.2f;  // into the pose in the hand
constexpr float kEatSeconds = 1.1f;
}  // namespace

void ItemTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.Owner().CompareTag("hand")) return;
  engine::Vec3 position{0, 0, 0};
  engine::Vec3 euler{0, 0, 0};
  if (const auto* pose = Owner().GetComponent<PosItemOnHandMiniGame4>()) {
    position = pose->PositionItemOnTheHandMiniGame4();
    euler = pose->RotationItemOnTheHandMiniGame4();
  } else {
    engine::log::Error("{} has no pose for the hand; it sits at the hand's point", Owner().Path());
  }
  // Parented before the tweens start, because the pose is given in the hand's local space.
  Owner().SetParent(&other.Owner());
  engine::tween::LocalMove(Owner(), position, kSettleSeconds);
  engine::tween::LocalRotate(Owner(), euler, kSettleSeconds);
  // Food is eaten; the other items stay in the hand.
  engine::tween::Sequence()
      .At(kEatSeconds,
          [this] {
            // The delay runs from the touch, so 0.2 s of settling leaves about 0.9 s in the hand.
            // The tag is read at that moment, not at the touch.
            if (Owner().CompareTag("Fruit")) GetWorld().Destroy(Owner());
          })
      .SetTarget(Owner());
}
