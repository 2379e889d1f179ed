/*
 * Parses a small two-layer graph from text, gives it to an Animator on an actor with two child
 * nodes, and ticks the world in fixed steps. The clips come from a lookup function instead of a
 * model file, and each holds its nodes still at a place of its own, so a node's position tells
 * which states are playing and in what mix. The fixture's tests drive parameters and read states
 * and positions. The last test needs no world: it spoils the same graph text in one spot at a time
 * and checks which field the parser blames.
 */
#include "engine/animation/animator.h"

#include "engine/assets/data_node.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 0.05f;
// Also used by Run to absorb the rounding of summed frame times, so it has to stay well below
// kFrame.
constexpr float kTolerance = 1e-4f;

// A clip of one second that holds a node at x = `x` (and y = `y`), so the pose shows which
// state plays, and how much of it.
std::shared_ptr<const AnimationClip> Hold(const std::string& name, float x, float y = 0) {
  // The clip lasts one second, so a state's normalized time equals the seconds it has played.
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->duration = 1;
  // Both nodes are in every clip, so when a layer leaves one alone it is because of the mask and
  // not for want of a channel.
  for (const char* node : {"Bone", "Arm"}) {
    ClipChannel channel;
    channel.node = node;
    channel.times = {0, 1};
    // Two keys of x, y, z with the same values, so the pose does not depend on the time within the
    // clip or on looping.
    channel.values = {x, y, 0, x, y, 0};
    clip->channels.push_back(channel);
  }
  return clip;
}

// Built once and shared by the tests, which is fine as the clips are const. The base layer's clips
// differ in x, and "wave" alone uses y, so the two layers can be told apart on one node.
const std::map<std::string, std::shared_ptr<const AnimationClip>>& Clips() {
  static const std::map<std::string, std::shared_ptr<const AnimationClip>> clips = {
      {"idle", Hold("idle", 0)},    {"drink", Hold("drink", 1)},  {"good", Hold("good", 2)},
      {"walk", Hold("walk", 3)},    {"wave", Hold("wave", 0, 4)}, {"fast", Hold("fast", 5)},
      {"second", Hold("second", 6)}};
  return clips;
}

// An unknown clip gives null, which the parser turns into an error on the state's clip field. The
// check on the model path fails the test but does not stop the lookup.
std::shared_ptr<const AnimationClip> FindClip(const std::string& model, const std::string& clip) {
  EXPECT_EQ(model, "models/test.glb");
  const auto found = Clips().find(clip);
  return found == Clips().end() ? nullptr : found->second;
}

// BadGraphsNameTheField searches this text literally and names transitions, states and parameters
// by index, so reordering entries or changing the spacing breaks its cases. Drink to EndGood asks
// for both a trigger and the end of the clip; EndGood to Idle has no condition and leaves on its
// exit time alone. Fast and Second have no way out, so a test that enters them has to call Play to
// get back.
constexpr const char* kGraph = R"({
  "model": "models/test.glb",
  "parameters": [
    {"name": "Drink", "type": "trigger"}, {"name": "EndGood", "type": "trigger"},
    {"name": "Walk", "type": "bool"}, {"name": "Speed", "type": "float", "default": 0},
    {"name": "Step", "type": "int"}
  ],
  "layers": [
    {"name": "Base", "default": "Idle",
     "states": [
       {"name": "Idle", "clip": "idle"}, {"name": "Drink", "clip": "drink", "loop": false},
       {"name": "EndGood", "clip": "good", "loop": false}, {"name": "Walk", "clip": "walk"},
       {"name": "Fast", "clip": "fast"}, {"name": "Second", "clip": "second"}
     ],
     "transitions": [
       {"from": "Idle", "to": "Drink", "when": ["Drink"], "duration": 0},
       {"from": "Drink", "to": "EndGood", "when": ["EndGood"], "exit_time": 1, "duration": 0},
       {"from": "EndGood", "to": "Idle", "exit_time": 1, "duration": 0},
       {"from": "Idle", "to": "Walk", "when": ["Walk"], "duration": 0.5},
       {"from": "Walk", "to": "Idle", "when": [{"parameter": "Walk", "is": false}], "duration": 0},
       {"from": "Idle", "to": "Fast", "when": [{"parameter": "Speed", "greater": 0.5}],
        "duration": 0},
       {"from": "Idle", "to": "Second", "when": [{"parameter": "Step", "equals": 2}],
        "duration": 0}
     ]},
    {"name": "Wave", "weight": 0.5, "mask": ["Arm"],
     "states": [{"name": "Waving", "clip": "wave"}]}
  ]
})";

// A faulty graph leaves here as an AssetError, which carries the file name passed to
// DataNode::Parse.
std::shared_ptr<const AnimatorController> Graph(const std::string& text = kGraph) {
  return std::make_shared<const AnimatorController>(
      AnimatorController::Parse(DataNode::Parse(text, "data/animators/test.json"), &FindClip));
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    // The nodes are created before the animator gets its controller, so the names in the clips
    // have something to refer to.
    GameObject& actor = world.Spawn("Actor", nullptr, [this](GameObject& object) {
      object.CreateChild("Bone");
      object.CreateChild("Arm");
      animator = &object.AddComponent<Animator>();
      animator->SetController(Graph());
    });
    bone = actor.Find("Bone");
    arm = actor.Find("Arm");
  }

  // Without the tolerance, a sum of frames that falls just short of the target would add one more
  // tick: Run(1) is meant to be 20 ticks, not 21.
  void Run(float seconds) {
    for (float passed = 0; passed < seconds - kTolerance; passed += kFrame) world.Tick(kFrame);
  }
  std::string State() const { return animator->CurrentState().name; }
  float BoneX() const { return bone->GetTransform().LocalPosition().x; }

  World world;
  Animator* animator = nullptr;
  GameObject* bone = nullptr;
  GameObject* arm = nullptr;
};

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionTakesIt) {
  animator->SetBool("Walk", true);
  // Long enough for the half-second fade to finish, so Walk is the current state and not just the
  // next one.
  Run(1);
  ASSERT_EQ(State(), "Walk");
  // Walking has no way to drink: the trigger waits.
  animator->SetTrigger("Drink");
  Run(1);
  EXPECT_EQ(State(), "Walk");
  EXPECT_TRUE(animator->GetBool("Drink"));
  animator->SetBool("Walk", false);
  // Two frames give one to each step: Walk to Idle, then Idle to Drink.
  Run(2 * kFrame);
  EXPECT_EQ(State(), "Drink") << "back at rest, the waiting trigger is taken";
  EXPECT_FALSE(animator->GetBool("Drink"));

  // A reset trigger is gone.
  animator->Play("Idle");
  animator->SetTrigger("Drink");
  animator->ResetTrigger("Drink");
  // Drink is taken at once when its trigger is set, so one frame would be enough to show a trigger
  // that had survived.
  Run(kFrame);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, TwoTriggersSetTogetherPlayInTurnAfterTheExitTime) {
  animator->SetTrigger("Drink");
  animator->SetTrigger("EndGood");
  struct Step {
    float seconds;
    const char* state;
    float bone_x;
  };
  // The times add up to 0.05, 0.55, 1.1 and 2.2 s. The one-second drink starts on the first frame,
  // so it is half done at the second check and over by the third. These transitions have no
  // duration, so the bone jumps straight to 1, 2 and back to 0.
  const Step steps[] = {
      {kFrame, "Drink", 1},   // the first trigger is taken at once
      {0.5f, "Drink", 1},     // the second waits for the drink to end
      {0.55f, "EndGood", 2},  // and is taken at its exit time
      {1.1f, "Idle", 0},      // the ending leaves on its own exit time
  };
  for (const Step& step : steps) {
    Run(step.seconds);
    EXPECT_EQ(State(), step.state);
    EXPECT_NEAR(BoneX(), step.bone_x, kTolerance) << step.state;
  }
  EXPECT_FALSE(animator->GetBool("EndGood"));
}

TEST_F(AnimatorTest, ConditionsOnNumbersChooseTheTransition) {
  struct Case {
    float speed;
    int step;
    const char* state;
  };
  // Values on both sides of each condition: 0.4 does not exceed 0.5 but 0.6 does, and 3 does not
  // equal 2.
  const Case cases[] = {{0.4f, 0, "Idle"}, {0.6f, 0, "Fast"}, {0, 2, "Second"}, {0, 3, "Idle"}};
  for (const Case& c : cases) {
    // Brings the animator back from the case before, as Fast and Second never leave by themselves.
    // Both parameters are then written, so no value carries over.
    animator->Play("Idle");
    animator->SetFloat("Speed", c.speed);
    animator->SetInteger("Step", c.step);
    Run(kFrame);
    EXPECT_EQ(State(), c.state) << "speed " << c.speed << ", step " << c.step;
  }
}

TEST_F(AnimatorTest, CrossFadesBlendThePosesOverTheirDuration) {
  // Idle holds x = 0, Walk x = 3; the fade takes half a second.
  animator->SetBool("Walk", true);
  // The first frame begins the fade without moving it on, so the times below count from a bone
  // still at 0.
  Run(kFrame);
  ASSERT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->NextState().name, "Walk");
  struct Step {
    float seconds;  // more of the fade
    float bone_x;
    bool fading;
  };
  // After 0.15 of 0.5 s the weight is 0.3 and x is 0.9; at 0.25 s it is halfway, at 1.5. The last
  // step goes past the end, and x stops at 3.
  for (const Step& step : {Step{0.15f, 0.9f, true}, Step{0.1f, 1.5f, true}, Step{0.3f, 3, false}}) {
    Run(step.seconds);
    EXPECT_NEAR(BoneX(), step.bone_x, kTolerance);
    EXPECT_EQ(animator->IsInTransition(), step.fading);
  }
  EXPECT_EQ(State(), "Walk");

  // Asked for by the game: the same blend.
  animator->CrossFade("Drink", 1.0f);
  Run(0.25f);
  // A quarter of the way from 3 to 1, which is 2.5. This fade counts from the call, so the first
  // frame already moves it.
  EXPECT_NEAR(BoneX(), 3 + (1 - 3) * 0.25f, kTolerance);
  // Play cuts the running fade short and enters the state halfway through its clip.
  animator->Play("EndGood", -1, 0.5f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_NEAR(animator->CurrentState().normalized_time, 0.5f, kTolerance);
}

TEST_F(AnimatorTest, AMaskedLayerMovesOnlyItsBonesByItsWeight) {
  Run(kFrame);
  // The wave layer moves Arm (y = 4) at half weight and leaves Bone to the base layer.
  EXPECT_NEAR(arm->GetTransform().LocalPosition().y, 2, kTolerance);
  // Idle holds both nodes at y = 0 and the wave would raise them, so a mask that was ignored would
  // leave Bone at 2 as well.
  EXPECT_NEAR(bone->GetTransform().LocalPosition().y, 0, kTolerance);
  animator->SetLayerWeight(animator->LayerIndex("Wave"), 1);
  Run(kFrame);
  EXPECT_NEAR(arm->GetTransform().LocalPosition().y, 4, kTolerance);
}

TEST_F(AnimatorTest, WhatTheAnimatorLacksIsALoggedErrorButTheEmptyName) {
  struct Case {
    std::function<void()> call;
    int errors;
  };
  const Case cases[] = {
      {[&] { animator->SetTrigger("Jump"); }, 1},
      {[&] { animator->ResetTrigger("Jump"); }, 1},
      {[&] { animator->SetBool("Jump", true); }, 1},
      {[&] { animator->SetFloat("Jump", 1); }, 1},
      {[&] { animator->SetInteger("Jump", 1); }, 1},
      {[&] { animator->SetBool("Speed", true); }, 1},  // a float is no bool
      {[&] { animator->Play("Jump"); }, 1},
      {[&] { animator->CrossFade("Jump", 0.2f); }, 1},
      {[&] { animator->Play("Idle", 1); }, 1},  // not in that layer
      {[&] { animator->SetTrigger(""); }, 0},
      {[&] { animator->SetBool("", true); }, 0},
      {[&] { animator->Play(""); }, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The log's count covers the whole run, so only the difference over one call is compared.
    const int before = log::ErrorCount();
    cases[i].call();
    EXPECT_EQ(log::ErrorCount() - before, cases[i].errors) << "case " << i;
  }
  // No refused call, nor one with the empty name, has moved the base layer.
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, HidingPutsItBackToItsDefaultState) {
  animator->SetBool("Walk", true);
  Run(1);
  // Walk has no transition that takes this trigger, so it is still waiting when the actor is
  // hidden. The speed of 0.2 is below the threshold and merely gives the reset something to clear.
  animator->SetTrigger("EndGood");
  animator->SetFloat("Speed", 0.2f);
  ASSERT_EQ(State(), "Walk");

  animator->Owner().SetActive(false);
  animator->Owner().SetActive(true);
  // No frame has run since the actor was hidden, so the state and the parameters are reset by the
  // switching itself.
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(animator->CurrentState().normalized_time, 0);
  EXPECT_FALSE(animator->GetBool("Walk"));
  EXPECT_FALSE(animator->GetBool("EndGood"));
  EXPECT_EQ(animator->GetFloat("Speed"), 0);
  // The bone was left at 3 by Walk; it takes a frame for the Idle pose to be written back to it.
  Run(kFrame);
  EXPECT_NEAR(BoneX(), 0, kTolerance);
}

TEST(AnimatorControllerTest, BadGraphsNameTheField) {
  struct Case {
    std::string find, replace, field;
  };
  // Each row swaps the first match of a text for something the parser refuses: an unknown state,
  // parameter, clip or type, a float used like a trigger, a transition with neither condition nor
  // exit time, and a number test on a bool. The field is the path to the exact entry.
  const Case cases[] = {
      {R"("to": "Drink")", R"("to": "Sip")", "layers[0].transitions[0].to"},
      {R"(["Drink"])", R"(["Sip"])", "layers[0].transitions[0].when[0]"},
      {R"(["EndGood"])", R"(["Speed"])", "layers[0].transitions[1].when[0]"},
      {R"("clip": "drink")", R"("clip": "sip")", "layers[0].states[1].clip"},
      {R"("when": ["Drink"], )", "", "layers[0].transitions[0]"},
      {R"("type": "bool")", R"("type": "boolean")", "parameters[2].type"},
      {R"("is": false)", R"("greater": 1)", "layers[0].transitions[4].when[0].greater"},
  };
  for (const Case& c : cases) {
    std::string text = kGraph;
    const size_t at = text.find(c.find);
    // If kGraph is edited and a text no longer matches, this stops the test here instead of
    // letting the intact graph be parsed.
    ASSERT_NE(at, std::string::npos) << c.find;
    text.replace(at, c.find.size(), c.replace);
    try {
      Graph(text);
      // Reached only when parsing succeeds, which for a spoiled graph is the failure.
      ADD_FAILURE() << "no error for " << c.field;
    } catch (const AssetError& error) {
      EXPECT_EQ(error.File(), "data/animators/test.json");
      EXPECT_EQ(error.Field(), c.field) << error.what();
    }
  }
}

}  // namespace
}  // namespace engine
