/*
 * Tries out small gameplay helpers: a resource table, a follower, an object that removes itself, a
 * component lookup and a mover. The tests that need a scene build their own world and advance it
 * by hand in steps of a sixtieth of a second, so they share no objects.
 */
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "foundation/core/destroy_on_awake.h"
#include "foundation/core/game_data.h"
#include "foundation/core/keep_follow.h"
#include "foundation/core/move.h"
#include "foundation/core/scene_object_extension.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 1 / 60.0f;

void Frames(engine::World& world, int count) {
  for (int i = 0; i < count; ++i) world.Tick(kFrame);
}

TEST(GameData, DescribesGoldOnly) {
  using Quillary::Data::GameData;
  using Quillary::Data::ResourceType;
  const auto& dict = GameData::ResourceDict();
  // Stops the test here if the entry is missing, because at() would throw on the lines below.
  ASSERT_TRUE(dict.contains(ResourceType::Gold));
  EXPECT_EQ(dict.at(ResourceType::Gold).Key(), "GOLD");
  EXPECT_EQ(dict.at(ResourceType::Gold).EventType(), Quillary::Observer::EventTypes::GoldChanged);
  EXPECT_FALSE(dict.contains(ResourceType::Diamond));
}

TEST(KeepFollow, StaysAtItsOffsetFromTheTargetWhereverItGoes) {
  engine::World world;
  GameObject& holder = world.Spawn("Holder", nullptr, [](GameObject& made) {
    // The turned and doubled parent makes the target's local moves differ from its world moves.
    // The follower must still stay exactly one world unit above, so the parent's scale must not
    // reach the offset.
    made.GetTransform().SetLocalEulerAngles({0, 90, 0});
    made.GetTransform().SetLocalScale(Vec3(2));
  });
  GameObject& target = world.Spawn("Target", &holder, nullptr);
  GameObject& follower = world.Spawn("Follower", nullptr, [&target](GameObject& made) {
    auto& follow = made.AddComponent<Quillary::Utils::KeepFollow>();
    follow.target = target;
    follow.offset = {0, 1, 0};
  });
  for (const Vec3& place : {Vec3(0, 0, 0), Vec3(3, 0, -2), Vec3(-1, 4, 7)}) {
    target.GetTransform().SetLocalPosition(place);
    Frames(world, 1);
    const Vec3 apart = follower.GetTransform().Position() - target.GetTransform().Position();
    EXPECT_NEAR(glm::distance(apart, Vec3(0, 1, 0)), 0, 1e-5);
  }
  world.DestroyImmediate(target);
  Frames(world, 1);  // a target that is gone leaves it where it was
}

TEST(DestroyOnAwake, TakesItsObjectAwayWithTheFrame) {
  engine::World world;
  GameObject& guide = world.Spawn("Guide", nullptr, [](GameObject& made) {
    made.AddComponent<Quillary::Utils::DestroyOnAwake>();
  });
  // Taken before the frame, because the plain reference cannot be used once the object is
  // destroyed, while the handle can still be asked.
  const engine::Handle<GameObject> handle(guide);
  Frames(world, 1);
  EXPECT_TRUE(handle.IsEmpty());
}

TEST(SceneObjectExtension, FindsTheFirstComponentOfExactlyThatClass) {
  engine::World world;
  GameObject& object = world.CreateObject("Thing");
  auto& first = object.AddComponent<Quillary::Utils::KeepFollow>();
  // A second component of the same class, so that comparing addresses shows which of the two the
  // lookup returns.
  object.AddComponent<Quillary::Utils::KeepFollow>();
  EXPECT_EQ(SceneObjectExtension::GetComponentNoAlloc<Quillary::Utils::KeepFollow>(object), &first);
  EXPECT_EQ(SceneObjectExtension::GetComponentNoAlloc(object, typeid(Quillary::Utils::KeepFollow)),
            &first);
  EXPECT_EQ(SceneObjectExtension::GetComponentNoAlloc<engine::RigidBody>(object), nullptr);
}

TEST(Move, AMoverGoesBackAndForthBetweenTwoTargetsInThePlaneOfTheScreen) {
  using Tovima::Static::Move::Move;
  engine::World world;
  GameObject& first = world.Spawn("First", nullptr, nullptr);
  first.GetTransform().SetPosition({1, 2, 30});
  GameObject& second = world.Spawn("Second", nullptr, nullptr);
  second.GetTransform().SetPosition({-4, 5, 60});
  Move* mover = nullptr;
  GameObject& object = world.Spawn("Mover", nullptr, [&mover](GameObject& made) {
    made.GetTransform().SetPosition({0, 0, 7});
    mover = &made.AddComponent<Move>();
  });
  // The call is the same each time, yet the goal alternates, so the mover itself keeps track of
  // which target comes next. This needs one Move instance for all three rounds.
  for (const GameObject* expected : {&first, &second, &first}) {
    mover->MoveToTargetWithEasy(object, first, second, engine::Ease::OutQuad, 0.5f, 1);
    // The move lasts 0.5 seconds, or 30 frames, so 40 leave a margin before the position is read.
    Frames(world, 40);
    const Vec3 at = object.GetTransform().Position();
    EXPECT_NEAR(at.x, expected->GetTransform().Position().x, 1e-4);
    EXPECT_NEAR(at.y, expected->GetTransform().Position().y, 1e-4);
    EXPECT_FLOAT_EQ(at.z, 7) << "depth stays";
  }

  // The static form takes a single target and needs no component. It lasts 0.2 seconds, or 12
  // frames, and again only x and y follow: the object stands at depth 7 while the second one keeps
  // its 60.
  Move::MoveToTargetWithEasy(second, object, engine::Ease::Linear, 0.2f);
  Frames(world, 20);
  EXPECT_NEAR(second.GetTransform().Position().x, object.GetTransform().Position().x, 1e-4);
  EXPECT_FLOAT_EQ(second.GetTransform().Position().z, 60);

  // The count is a running total, so the check compares it with the value just before the call.
  // The first object was spawned without a rigid body, which must log exactly one error.
  const int errors = engine::log::ErrorCount();
  Move::AddVelocity3D(first, {1, 0, 0});
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1) << "a body to move is missing";
}

}  // namespace
