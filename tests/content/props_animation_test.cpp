// The blender, the cup and the covered tray as the minigames play them: each animator graph loads
// with every clip found in its model, the model carries the nodes the game reaches for, and the
// game's triggers, played on its timeline, leave the prop where the scene needs it (the liquid
// full by the time the fruit vanishes, empty once poured or drunk; the tray's dome down until it
// is opened, and lying open, not closed again, after the game's "Idle").
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/model.h"
#include "engine/assets/model_loader.h"
#include "engine/math/types.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr float kLevelTolerance = 0.05f;
constexpr float kTiltTolerance = 6;  // degrees
constexpr float kOpenTilt = 100;

// A liquid's level: its node's height scale.
float Level(const engine::Transform& node) { return node.LocalScale().y; }

// How far a lid is tipped from upright, in degrees.
float Tilt(const engine::Transform& node) {
  const engine::Vec3 up(0, 1, 0);
  const float cosine = glm::dot(node.LocalRotation() * up, up);
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

// A trigger the game sets (none: time just passes), how long after it the check comes, and
// the state and reading of the watched node the scene expects then (none: not checked).
struct Step {
  const char* trigger;
  float seconds;
  const char* state;
  std::optional<float> reading;
};

struct AnimatedProp {
  const char* graph;
  const char* model;
  std::vector<std::string> nodes;  // the nodes the game reaches for, and those the clips move
  const char* watched;             // the node whose reading the timeline checks
  float (*read)(const engine::Transform&);
  float tolerance;
  std::vector<Step> timeline;
};

const AnimatedProp kProps[] = {
    {"data/animators/blender.json",
     "models/props/blender.glb",
     {"Base", "Dial", "Jar", "Juice", "Blades", "Lid", "Mouth", "Spout"},
     "Juice",
     Level,
     kLevelTolerance,
     {{nullptr, 0.5f, "Idle", 0},
      {"Blending", 1.0f, "Blending", 1},  // the fruit thrown in vanishes now
      {nullptr, 1.5f, "Full", 1},         // and waits for the pour
      {"Pouring", 1.3f, "Pouring", 1},    // the stream starts
      {nullptr, 2.5f, "Idle", 0}}},
    {"data/animators/cup.json",
     "models/props/cup.glb",
     {"Glass", "Liquid"},
     "Liquid",
     Level,
     kLevelTolerance,
     {{nullptr, 0.5f, "Idle", 0},
      {"TakeJuice", 1.7f, "Full", 1},
      {"DropJuice", 2.2f, "Idle", 0}}},  // the cup is taken away now
    {"data/animators/tray.json",
     "models/props/tray.glb",
     {"Cover", "Slot"},
     "Cover",
     Tilt,
     kTiltTolerance,
     {{nullptr, 0.3f, "Idle", 0},  // settling as the trays appear
      {nullptr, 1.0f, "Covered", 0},
      {"Open", 0.2f, "Open", std::nullopt},  // the player chose: the game's "Idle" comes now
      {"Idle", 0.6f, "Rest", kOpenTilt},     // the lift has ended open, and stays so
      {nullptr, 0.8f, "Rest", kOpenTilt}}},  // the trays are hidden now
};

TEST(PropsAnimation, GraphsFindTheirClipsAndModelsTheirNodes) {
  for (const AnimatedProp& prop : kProps) {
    std::shared_ptr<const engine::AnimatorController> graph;
    ASSERT_NO_THROW(graph = engine::AnimatorController::Load(prop.graph)) << prop.graph;
    for (const engine::AnimatorState& state : graph->layers.at(0).states) {
      ASSERT_TRUE(state.clip) << prop.graph << ": " << state.name;
      EXPECT_GT(state.clip->duration, 0) << prop.graph << ": " << state.name;
    }
    for (const Step& step : prop.timeline) {
      if (!step.trigger) continue;
      const int parameter = graph->FindParameter(step.trigger);
      ASSERT_GE(parameter, 0) << prop.graph << " lacks " << step.trigger;
      EXPECT_EQ(graph->parameters[static_cast<size_t>(parameter)].type,
                engine::ParameterType::Trigger)
          << prop.graph << ": " << step.trigger;
    }
    const auto model = engine::LoadModel(prop.model);
    for (const std::string& node : prop.nodes) {
      EXPECT_GE(model->FindNode(node), 0) << prop.model << " has no node " << node;
    }
  }
}

TEST(PropsAnimation, TheGamesTimelineLeavesEachPropAsTheSceneNeeds) {
  for (const AnimatedProp& prop : kProps) {
    engine::World world;
    engine::Animator* animator = nullptr;
    engine::GameObject& root = world.Spawn("Prop", nullptr, [&](engine::GameObject& object) {
      for (const std::string& node : prop.nodes) object.CreateChild(node);
      animator = &object.AddComponent<engine::Animator>();
      animator->SetController(engine::AnimatorController::Load(prop.graph));
    });
    const engine::GameObject* watched = root.Find(prop.watched);
    ASSERT_NE(watched, nullptr) << prop.watched;
    float clock = 0;
    for (const Step& step : prop.timeline) {
      if (step.trigger) animator->SetTrigger(step.trigger);
      for (float passed = 0; passed < step.seconds - kFrame / 2; passed += kFrame) {
        world.Tick(kFrame);
      }
      clock += step.seconds;
      const std::string at = std::string(prop.graph) + " at " + std::to_string(clock) + " s";
      EXPECT_EQ(animator->CurrentState().name, step.state) << at;
      if (step.reading) {
        EXPECT_NEAR(prop.read(watched->GetTransform()), *step.reading, prop.tolerance) << at;
      }
    }
  }
}

}  // namespace
