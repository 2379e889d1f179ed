/*
 * Checks that props touched by a hand attach themselves to it, glide to a set pose and are
 * destroyed after a delay. Touches are made by calling the trigger hook directly, so collider
 * overlap plays no part and the timing is exact. A probe on the prop adds to a counter in the
 * fixture when the prop is destroyed, which can still be read after the prop is gone.
 */
#include "minigames/kit/cup_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "minigames/kit/item_trigger.h"
#include "minigames/kit/juice_trigger.h"
#include "minigames/kit/pos_item_on_hand.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr float kStep = 1 / 60.0f;

// Counts how often its object is destroyed.
class DestroyProbe : public engine::Behaviour<DestroyProbe> {
 public:
  // Has to be set before the object is destroyed, as OnDestroy writes through it unchecked.
  int* destroyed = nullptr;
  void OnDestroy() override { ++*destroyed; }
};

class HandTriggerTest : public ::testing::Test {
 protected:
  // The tag decides whether a touch counts; the hand and the elbow are otherwise alike, even in
  // position.
  engine::Collider& Collider(const std::string& tag) {
    engine::GameObject& object = world.Spawn(tag, nullptr, [&tag](engine::GameObject& made) {
      made.SetTag(tag);
      made.GetTransform().SetPosition({2, 1, 0});
      made.AddComponent<engine::BoxCollider>().is_trigger = true;
    });
    return *object.GetComponent<engine::BoxCollider>();
  }
  // The probe is added before the case's own components, so a prop is counted whatever the builder
  // gives it.
  engine::GameObject& Prop(const std::string& tag,
                           const std::function<void(engine::GameObject&)>& build) {
    return world.Spawn("Prop", nullptr, [&](engine::GameObject& made) {
      made.SetTag(tag);
      made.AddComponent<DestroyProbe>().destroyed = &destroyed;
      build(made);
    });
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) world.Tick(kStep);
  }
  // Passes the touch to all components of the prop, as the trigger under test is just one of them.
  static void Touch(engine::GameObject& prop, engine::Collider& by) {
    for (const auto& component : prop.Components()) component->OnTriggerEnter(by);
  }

  engine::World world;
  int destroyed = 0;
};

TEST_F(HandTriggerTest, AHandTouchingTheCupTwiceMovesItTwiceAndDestroysItOnce) {
  const engine::Vec3 inHand = CupTrigger::kCupInHand;
  engine::Collider& hand = Collider("hand");
  engine::GameObject& cup = Prop("Untagged", [](engine::GameObject& made) {
    made.AddComponent<CupAnimation>();
    made.AddComponent<CupTrigger>();
  });
  world.Tick(kStep);

  Touch(cup, hand);
  Run(0.3f);
  EXPECT_EQ(cup.Parent(), &hand.Owner());
  EXPECT_NEAR(glm::distance(cup.GetTransform().LocalPosition(), inHand), 0, 1e-4);

  // Back at the origin, so that the pose checked next can only come from the second touch.
  cup.GetTransform().SetLocalPosition({0, 0, 0});
  Touch(cup, hand);
  Run(0.3f);
  EXPECT_NEAR(glm::distance(cup.GetTransform().LocalPosition(), inHand), 0, 1e-4);

  Run(1.7f);  // 2.3 s after the first touch, 2.0 s after the second
  EXPECT_EQ(destroyed, 1);
  Run(1.0f);  // the second touch's timer comes and goes without the cup
  EXPECT_EQ(destroyed, 1);
}

TEST_F(HandTriggerTest, EachTriggerTakesItsPropOnlyFromAHandAndRemovesItWhenDue) {
  struct Case {
    const char* name;
    const char* tag;
    std::function<void(engine::GameObject&)> build;
    engine::Vec3 pose;
    float removed_after;  // below zero: stays in the hand
  };
  const engine::Vec3 itemPose{0.1f, 0.2f, 0.3f};
  // Used for both items, which leaves the tag as the only difference between the one that is eaten
  // and the one that is held.
  const auto posed = [itemPose](engine::GameObject& made) {
    made.AddComponent<PosItemOnHandMiniGame4>().posItemOnTheHandMiniGame4 = itemPose;
    made.AddComponent<ItemTrigger>();
  };
  const Case cases[] = {
      {"juice",
       "Fruit",
       [](engine::GameObject& made) { made.AddComponent<JuiceTrigger>(); },
       {-0.343f, -0.661f, 0.122f},
       2.2f},
      {"eaten item", "Fruit", posed, itemPose, 1.1f},
      {"held item", "itemMiniGame4", posed, itemPose, -1},
  };
  engine::Collider& hand = Collider("hand");
  engine::Collider& elbow = Collider("Untagged");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    destroyed = 0;
    engine::GameObject& prop = Prop(each.tag, each.build);
    world.Tick(kStep);

    // The elbow has the wrong tag, so the prop must stay without a parent.
    Touch(prop, elbow);
    Run(0.3f);
    EXPECT_EQ(prop.Parent(), nullptr);

    Touch(prop, hand);
    Run(0.3f);
    EXPECT_EQ(prop.Parent(), &hand.Owner());
    EXPECT_NEAR(glm::distance(prop.GetTransform().LocalPosition(), each.pose), 0, 1e-4);
    if (each.removed_after < 0) {
      Run(3);
      EXPECT_EQ(destroyed, 0);
      // A held prop has no timer of its own, so the test removes it; the counter this raises is
      // reset at the start of a case.
      world.Destroy(prop);
      world.Tick(kStep);
      continue;
    }
    // 0.3 s have passed since the touch, so this stops about 0.1 s before the prop is due and the
    // next run ends about 0.1 s after. For the juice, due at 2.2 s, that means checks at 2.1 and
    // 2.3 s.
    Run(each.removed_after - 0.4f);
    EXPECT_EQ(destroyed, 0);
    Run(0.2f);
    EXPECT_EQ(destroyed, 1);
  }
}

}  // namespace
