/*
 * Checks two singleton bases against a live world: which object holds the slot, when a look-up
 * makes one, and which objects outlive a change of scene. Manager and Keeper are bare subclasses,
 * one for each base, and the fixture gives each test a fresh world.
 */
#include "foundation/core/singleton.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace Quillary::Singletons {
namespace {

class Manager : public Singleton<Manager> {};
class Keeper : public PersistentSingleton<Keeper> {};

class SingletonTest : public ::testing::Test {
 protected:
  engine::World world;
};

TEST_F(SingletonTest, TheNewestSceneSingletonTakesTheSlotAndTheOtherLivesOn) {
  // The lambda's parameter type is deduced, so the template keyword is needed for
  // AddComponent<Manager> to parse as a template call.
  auto& first = world.Spawn("A", nullptr, [](auto& o) { o.template AddComponent<Manager>(); });
  auto& second = world.Spawn("B", nullptr, [](auto& o) { o.template AddComponent<Manager>(); });
  EXPECT_EQ(&Manager::Instance(), second.GetComponent<Manager>());
  // A frame passes first, so that a destruction put off to the frame's end would show.
  world.Tick(0.016f);
  EXPECT_TRUE(first.IsAlive());
}

TEST_F(SingletonTest, ALookUpWithNothingToFindMakesAnObject) {
  Manager& made = Manager::Instance();
  EXPECT_EQ(made.Owner().Name(), "Manager");
  EXPECT_EQ(&Manager::Instance(), &made);
  world.DestroyImmediate(made.Owner());
  // IsExist only asks; calling Instance() here would make a new object.
  EXPECT_FALSE(Manager::IsExist());
}

TEST_F(SingletonTest, ALaterPersistentCopyDestroysItselfAndTheFirstSurvivesSceneChanges) {
  engine::Scene& first_scene = world.ActiveScene();
  auto& first = first_scene.CreateRoot("Keeper");
  first.AddComponent<Keeper>();
  world.Wake(first);
  engine::Scene& next = world.CreateScene("Next");
  // A handle can be asked whether its object is gone, which a plain reference cannot.
  const engine::Handle<engine::GameObject> first_handle(first);
  world.ReplaceScenes(next);
  EXPECT_FALSE(first_handle.IsEmpty());

  auto& copy = next.CreateRoot("Copy");
  copy.AddComponent<Keeper>();
  const engine::Handle<engine::GameObject> copy_handle(copy);
  world.Wake(copy);
  world.Tick(0.016f);
  EXPECT_TRUE(copy_handle.IsEmpty());
  EXPECT_EQ(&Keeper::Instance(), first.GetComponent<Keeper>());
}

TEST_F(SingletonTest, APersistentSingletonFoundBeforeItsCreationStillSurvivesSceneChanges) {
  // A look-up during the scene's wake finds the object before its own creation step runs.
  struct Ask : engine::Behaviour<Ask> {
    void Awake() override { Keeper::Instance(); }
  };
  engine::GameObject& asker = world.CreateObject("Asker");
  asker.AddComponent<Ask>();
  engine::GameObject& held = world.CreateObject("Held");
  held.AddComponent<Keeper>();
  // The order matters: asker wakes first, so its look-up happens while held is still waiting for
  // its own Awake.
  world.Wake({&asker, &held});
  EXPECT_EQ(&Keeper::Instance(), held.GetComponent<Keeper>());
  const engine::Handle<engine::GameObject> held_handle(held);
  world.ReplaceScenes(world.CreateScene("Next"));
  EXPECT_FALSE(held_handle.IsEmpty());
}

}  // namespace
}  // namespace Quillary::Singletons
