// The actor framework in small scenes: an actor gathering its parts, performing actions,
// steering, driving an animator graph by name, and the element bases.
#include "actors/actor.h"

#include "actors/abstract_element.h"
#include "actors/actions/abstract_action.h"
#include "actors/cameras/follow_camera_actor.h"
#include "actors/components/action_list_component.h"
#include "actors/components/animator_component.h"
#include "actors/components/navigation_component.h"
#include "actors/components/perform_action_component.h"
#include "actors/element_storage.h"
#include "actors/player_actor.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tovima::Views {
namespace {

using Actions::AbstractAction;
using Actions::ActionType;
using Actors::Actor;
using Components::ActionListComponent;
using Components::AnimatorComponent;
using Components::NavigationComponent;
using Components::PerformActionComponent;
using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

// An attack that counts how often it was started, and with what.
class Attack : public AbstractAction {
 public:
  // Set in the constructor, so every copy carries the kind that Perform and GetAction ask for.
  Attack() { actionType = ActionType::Attack; }
  int performed = 0;
  int last_data = 0;
  void Perform(Actors::Actor& actor, const std::any& data) override {
    AbstractAction::Perform(actor, data);
    ++performed;
    // Throws std::bad_any_cast for anything but an int, so the tests hand over plain int literals.
    last_data = std::any_cast<int>(data);
  }
  // Copies the whole object, counters included; a copy taken from an asset that was never
  // performed starts at zero.
  std::shared_ptr<AbstractAction> Clone() const override { return std::make_shared<Attack>(*this); }
};

// Counts its initializations, so a test can tell a part that was missed or set up twice from one
// set up once.
class Part : public engine::Behaviour<Part, AbstractSubElement> {
 public:
  int initialized = 0;
  void Initialize() override { ++initialized; }
};

TEST(ActorTest, GathersItsPartsInTreeOrderAndHandsItselfToEach) {
  engine::World world;
  Actors::PlayerActor* hero = nullptr;
  GameObject* list_object = nullptr;
  world.Spawn("Hero", nullptr, [&](GameObject& made) {
    hero = &made.AddComponent<Actors::PlayerActor>();
    made.AddComponent<NavigationComponent>();
    GameObject& body = made.CreateChild("Body");
    body.AddComponent<AnimatorComponent>();
    body.AddComponent<engine::Animator>();
    list_object = &body.CreateChild("Actions");
    list_object->AddComponent<ActionListComponent>();
    GameObject& hidden = made.CreateChild("Hidden");
    hidden.AddComponent<PerformActionComponent>();
    hidden.SetActive(false);
  });
  // Made alive first, so that the false below shows Initialize resetting the flag and not merely
  // its default.
  hero->SetIsAlive(true);
  hero->Initialize();

  EXPECT_FALSE(hero->IsAlive());
  // Four parts were added and the hidden one drops out. The order is parent before child:
  // navigation on the hero, the animator part on Body, the action list on Body's child. The
  // engine's own Animator does not count as a part.
  const std::vector<Components::IComponent*> parts = hero->Components();
  ASSERT_EQ(parts.size(), 3u) << "the hidden child's part is not found";
  EXPECT_NE(dynamic_cast<NavigationComponent*>(parts[0]), nullptr);
  EXPECT_NE(dynamic_cast<AnimatorComponent*>(parts[1]), nullptr);
  EXPECT_NE(dynamic_cast<ActionListComponent*>(parts[2]), nullptr);
  EXPECT_EQ(hero->Get<NavigationComponent>()->Actor(), hero);
  EXPECT_EQ(hero->Get<AnimatorComponent>()->GetAnimator(),
            hero->Owner().Find("Body")->GetComponent<engine::Animator>());
  EXPECT_EQ(hero->Get<PerformActionComponent>(), nullptr);
  EXPECT_TRUE(hero->Gets<PerformActionComponent>().empty());
  // Asking for the shared interface matches every gathered part, so the lookup goes by base type
  // as well as by exact class.
  EXPECT_EQ(hero->Gets<Components::IComponent>().size(), 3u);

  EXPECT_EQ(hero->ActionList(), hero->Get<ActionListComponent>());
  EXPECT_EQ(hero->Animator(), hero->Get<AnimatorComponent>());
  EXPECT_FALSE(list_object->ActiveSelf()) << "the action list hides until a battle shows it";
  hero->ActionList()->Active();
  EXPECT_TRUE(list_object->ActiveSelf());
  hero->ActionList()->EndBattle();
  EXPECT_FALSE(list_object->ActiveSelf());

  // The set is fixed: a part added later is not seen, one destroyed reads as gone.
  hero->Owner().AddComponent<PerformActionComponent>();
  // The hero now has such a component on its own object, yet the lookup answers from what
  // Initialize gathered.
  EXPECT_EQ(hero->Get<PerformActionComponent>(), nullptr);
  world.Destroy(*hero->Get<NavigationComponent>());
  // A frame runs before the check, so the result does not depend on whether destruction takes
  // effect at once or at the frame's end.
  world.Tick(kFrame);
  EXPECT_EQ(hero->Get<NavigationComponent>(), nullptr);
  // Three gathered less the destroyed one: the list leaves out dead parts instead of returning
  // null entries.
  EXPECT_EQ(hero->Components().size(), 2u);
}

// Follows one slot through its whole cycle: idle, busy, interrupted, finished. The data values
// count up from 1, so last_data tells which call got through.
TEST(ActorTest, PerformsOneActionAtATimeOnItsOwnCopies) {
  engine::World world;
  Actor* actor = nullptr;
  PerformActionComponent* slot = nullptr;
  auto asset = std::make_shared<Attack>();
  world.Spawn("Fighter", nullptr, [&](GameObject& made) {
    actor = &made.AddComponent<Actor>();
    slot = &made.AddComponent<PerformActionComponent>();
    slot->actions = {asset};
  });
  actor->Initialize();
  ASSERT_EQ(slot->LiveActions().size(), 1u);
  auto& attack = dynamic_cast<Attack&>(*slot->LiveActions()[0]);
  EXPECT_NE(&attack, asset.get());
  // A fresh copy reads as done although it never ran, since done here means free to start.
  EXPECT_TRUE(attack.IsDone());

  slot->Perform(ActionType::None, 1);
  EXPECT_EQ(slot->CurrentAction(), nullptr) << "nothing to perform";
  slot->Perform(ActionType::Attack, 2);
  EXPECT_EQ(slot->CurrentAction(), &attack);
  EXPECT_EQ(attack.Actor(), actor);
  EXPECT_FALSE(attack.IsDone());
  slot->Perform(ActionType::Attack, 3);
  // The call with 3 changed neither the count nor the data, so a busy slot drops a request and
  // does not queue it.
  EXPECT_EQ(attack.performed, 1) << "ignored while the attack runs";
  EXPECT_EQ(attack.last_data, 2);

  // Death and respawn must free the slot in the same way, so both run through the same checks by
  // member pointer. Each pass performs the attack once more, taking the count from 1 to 3.
  for (const auto interrupt :
       {&PerformActionComponent::OnDead, &PerformActionComponent::OnRespawn}) {
    (slot->*interrupt)();
    EXPECT_TRUE(attack.IsDone());
    EXPECT_EQ(slot->CurrentAction(), nullptr);
    slot->Perform(ActionType::Attack, 4);
    EXPECT_FALSE(attack.IsDone()) << "starts again after an interruption";
  }
  // Only the action is marked here and the slot is not told, so the slot has to look at the
  // action's own state before it refuses a new one.
  attack.SetIsDone(true);
  slot->Perform(ActionType::Attack, 5);
  // One first start, two after the interruptions and this one make 4; the ignored call with 3 is
  // not among them.
  EXPECT_EQ(attack.performed, 4) << "and after it finished by itself";
  EXPECT_EQ(asset->performed, 0) << "the asset itself is never performed";

  // An actor with no action of the kind is left with none, and so is not blocked.
  PerformActionComponent& empty =
      actor->Owner().CreateChild("Other").AddComponent<PerformActionComponent>();
  // Initialized by hand, because this child was made after the actor gathered its parts.
  empty.Initialize(*actor);
  empty.Perform(ActionType::Attack, 6);
  EXPECT_EQ(empty.CurrentAction(), nullptr);
  EXPECT_EQ(empty.GetAction(ActionType::Attack), nullptr);
}

TEST(ActorTest, NavigationTurnsTowardItsWayAndGlidesWithoutOvershooting) {
  engine::World world;
  Actor* actor = nullptr;
  NavigationComponent* steering = nullptr;
  world.Spawn("Walker", nullptr, [&](GameObject& made) {
    actor = &made.AddComponent<Actor>();
    steering = &made.AddComponent<NavigationComponent>();
  });
  actor->Initialize();
  engine::Transform& transform = steering->GetTransform();
  // The dot product of two unit vectors: 1 when it faces right, 0 when it stands square to that.
  const auto facing_right = [&] { return glm::dot(transform.Forward(), engine::kRight); };

  // Speed 2 over 0.1 s moves it 0.2 to the right, and turn rate 5 over 0.1 s gives a turning step
  // of 0.5.
  steering->MoveByDirection({1, 0, 0}, 2, 5, 0.1f);
  EXPECT_NEAR(transform.Position().x, 0.2f, 1e-5f);
  const float after_one = facing_right();
  EXPECT_GT(after_one, 0.3f);
  // The bounds are wide on purpose: they show a partial turn without fixing how the halfway
  // direction is blended.
  EXPECT_LT(after_one, 0.99f) << "half of the way round in one step";
  // No direction: it stays where it is and goes on turning toward the last one.
  steering->MoveByDirection({0, 0, 0}, 2, 5, 0.1f);
  EXPECT_NEAR(transform.Position().x, 0.2f, 1e-5f);
  EXPECT_GT(facing_right(), after_one);
  // 100 times 0.1 would be a step of 10; held to 1 it lands on the new direction instead of
  // swinging past it.
  steering->RotateByDirection({0, 0, -1}, 100, 0.1f);
  EXPECT_NEAR(glm::dot(transform.Forward(), Vec3(0, 0, -1)), 1, 1e-4f) << "the step is held to 1";

  // It starts from x = 0.2, so the way to the goal runs along two axes, and the final distance
  // checks both.
  const Vec3 goal{0, 0, 4};
  float last_z = transform.Position().z;
  for (int frame = 0; frame < 120; ++frame) {
    // SmoothMove is given no time step, so a frame is ticked before each call. 120 frames make two
    // seconds.
    world.Tick(kFrame);
    steering->SmoothMove(goal, 0.2f);
    ASSERT_LE(transform.Position().z, goal.z + 1e-5f) << "never past the goal";
    // Together with the bound above, this rules out swinging back as well as overshooting.
    ASSERT_GE(transform.Position().z, last_z);
    last_z = transform.Position().z;
  }
  EXPECT_NEAR(glm::distance(transform.Position(), goal), 0, 0.01f);
}

// States without clips last a second; the graph has the layers and names the actors use.
std::shared_ptr<const engine::AnimatorController> CharacterGraph() {
  engine::AnimatorController graph;
  using engine::ParameterType;
  // The bools keep their value until set again, while the triggers are one-time requests. Death
  // uses one of each, isDead and Dead.
  graph.parameters = {{"Running", ParameterType::Bool},
                      {"Climb", ParameterType::Bool},
                      {"isDead", ParameterType::Bool},
                      {"Jump", ParameterType::Trigger},
                      {"Dead", ParameterType::Trigger}};
  const auto layer = [](const char* name, const std::vector<const char*>& states) {
    engine::AnimatorLayer made;
    made.name = name;
    for (const char* state : states) made.states.push_back({.name = state});
    return made;
  };
  // Layers are addressed by position: 0 is Base, 1 is Action, 2 is Extra. The test below passes 1
  // and 2, so reordering them would break it.
  graph.layers = {layer("Base", {"Idle"}), layer("Action", {"Empty", "Dead", "Relax"}),
                  layer("Extra", {"Empty", "Wave"})};
  return std::make_shared<const engine::AnimatorController>(std::move(graph));
}

TEST(ActorTest, TheAnimatorPartPlaysTheCharactersParametersAndStates) {
  engine::World world;
  Actor* actor = nullptr;
  engine::Animator* animator = nullptr;
  world.Spawn("Dancer", nullptr, [&](GameObject& made) {
    actor = &made.AddComponent<Actor>();
    made.AddComponent<AnimatorComponent>();
    // The animator sits on a child here and on the part's own object in the first test; the part
    // has to find it in both places.
    animator = &made.CreateChild("Model").AddComponent<engine::Animator>();
    animator->SetController(CharacterGraph());
  });
  actor->Initialize();
  AnimatorComponent& part = *actor->Get<AnimatorComponent>();

  part.Run(true);
  part.Climbing(true);
  part.Jump(false);
  EXPECT_TRUE(animator->GetBool("Running"));
  EXPECT_TRUE(animator->GetBool("Climb"));
  // No frame has run since the call, so the trigger is still waiting and can be read like a bool.
  EXPECT_TRUE(animator->GetBool("Jump")) << "a jump whatever the flag";
  part.Dead(false);
  // This has to come before Dead(true), which leaves the trigger set.
  EXPECT_FALSE(animator->GetBool("Dead")) << "coming alive sets no death";
  part.Dead(true);
  EXPECT_TRUE(animator->GetBool("isDead"));
  EXPECT_TRUE(animator->GetBool("Dead"));
  // The half speed stays for the rest of the test and slows the fade below.
  part.SetSpeed(0.5f);
  EXPECT_EQ(animator->speed, 0.5f);

  part.Play("Relax", 1, false);
  // Relax is current without a tick, so this way of playing switches at once, unlike the fade that
  // follows.
  EXPECT_EQ(animator->CurrentState(1).name, "Relax");
  part.OnDead();  // a fade over a tenth of the second-long state it leaves
  EXPECT_EQ(part.AnimationName(), "Dead");
  // While the fade runs, Dead is only the next state, but the part already reports it as its
  // animation.
  EXPECT_EQ(animator->NextState(1).name, "Dead");
  // 24 frames are 0.4 s, or 0.2 s at half speed, twice the 0.1 s the fade needs.
  for (int frame = 0; frame < 24; ++frame) world.Tick(kFrame);  // 0.2 s at half speed
  EXPECT_FALSE(animator->IsInTransition(1));
  EXPECT_EQ(animator->CurrentState(1).name, "Dead");

  part.Pause();
  EXPECT_EQ(animator->CurrentState(1).name, "Empty");
  EXPECT_EQ(part.AnimationName(), "Dead") << "pausing plays no named state of its own";
  // Put on the third layer to show that a respawn clears that one too, not just the layer where
  // death plays.
  part.Play("Wave", 2, false);
  part.OnRespawn();
  EXPECT_EQ(animator->CurrentState(2).name, "Empty");
  // Unlike a pause, a respawn does change the reported name.
  EXPECT_EQ(part.AnimationName(), "Empty");
}

TEST(ActorTest, ElementsAndCamerasFindWhatIsBelowThem) {
  engine::World world;
  ElementStorage* storage = nullptr;
  Actors::FollowCameraActor* follow = nullptr;
  world.Spawn("View", nullptr, [&](GameObject& made) {
    storage = &made.AddComponent<ElementStorage>();
    made.CreateChild("A").AddComponent<Part>();
    GameObject& hidden = made.CreateChild("B");
    hidden.AddComponent<Part>();
    hidden.SetActive(false);
    made.CreateChild("C").AddComponent<Part>();
  });
  storage->Initialize();
  // Three children carry a Part, but the inactive one is passed over, as with an actor's parts.
  ASSERT_EQ(storage->SubElements().size(), 2u);
  for (const auto& sub : storage->SubElements()) {
    // Casting to a reference throws if the element is of another type, so a wrong element fails
    // the test here.
    EXPECT_EQ(dynamic_cast<Part&>(*sub).initialized, 1);
    EXPECT_EQ(sub->Element(), nullptr) << "the storage does not claim them";
  }

  engine::Camera* camera = nullptr;
  world.Spawn("Rig", nullptr, [&](GameObject& made) {
    follow = &made.AddComponent<Actors::FollowCameraActor>();
    camera = &made.CreateChild("Eye").AddComponent<engine::Camera>();
  });
  follow->Initialize();
  // The rig was given no camera; Initialize found the one on its child.
  EXPECT_EQ(follow->Camera(), camera);
  follow->Toggle(false);
  EXPECT_FALSE(camera->Enabled());
  follow->SetCamera(nullptr);
  // The error count belongs to the whole process, so only the difference across the call means
  // anything.
  const int errors = engine::log::ErrorCount();
  follow->Toggle(true);
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1) << "no camera to switch is said, not a crash";
}

}  // namespace
}  // namespace Tovima::Views
