// An animator's graph as a designer writes it in a data file: parameters, and layers of states
// (each a clip, a speed, looping or not) joined by transitions that wait for conditions on the
// parameters and for an exit time, then cross-fade. It is shared by every animator using it;
// the running state lives in Animator. The file reads:
//
//   {"model": "models/girl.glb",                        where clips are found by name
//    "parameters": [{"name": "Idle", "type": "bool", "default": true},
//                   {"name": "Drink", "type": "trigger"}, {"name": "Speed", "type": "float"}],
//    "layers": [{"name": "Base", "default": "Idle",     the first state when left out
//                "states": [{"name": "Idle", "clip": "idle"},
//                           {"name": "Drink", "clip": "drink", "loop": false, "speed": 1.2}],
//                "transitions": [
//                  {"from": "Idle", "to": "Drink", "when": ["Drink"], "duration": 0.2},
//                  {"from": "Drink", "to": "Idle", "exit_time": 1},
//                  {"from": "*", "to": "Idle", "when": [{"parameter": "Idle", "is": true}]}]},
//               {"name": "Face", "weight": 1, "mask": ["Face"], "states": [...]}]}
//
// A condition is a parameter's name (a trigger that is set, a bool that is true) or a record
// with "is" (bools), "greater" or "less" (numbers), "equals" or "not_equals" (integers). A
// transition from "*" leaves any state; "can_transition_to_self" (default false) lets it
// restart the state it leaves. "duration" is the cross-fade in seconds (default 0.25);
// "exit_time" is the normalized time of the state it leaves. A layer's "mask" names the nodes
// it may move, each with everything below it; a state may name its own "model".
#pragma once

#include "engine/animation/animation_clip.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataNode;

enum class ParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  float default_value = 0;  // a bool or trigger: 0 or 1
};

struct AnimatorCondition {
  enum class Test { Set, IsTrue, IsFalse, Greater, Less, Equals, NotEquals };
  int parameter = 0;  // index into the controller's parameters
  Test test = Test::Set;
  float threshold = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // a state of the layer, or any
  int to = 0;
  std::vector<AnimatorCondition> conditions;  // all must hold
  float exit_time = -1;                       // below zero: none
  float duration = 0.25f;                     // seconds of cross-fade
  bool can_transition_to_self = false;
  bool HasExitTime() const { return exit_time >= 0; }
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: the state moves nothing
  float speed = 1;
  bool loop = true;
  // Seconds of one pass: the clip's length, or one second for a state without one.
  float Length() const;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;               // the base layer is always whole
  std::vector<std::string> mask;  // none: every node
  int default_state = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  // -1 when the layer has no such state.
  int FindState(std::string_view name) const;
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  // -1 when there is none.
  int FindParameter(std::string_view name) const;

  // Finds a clip by model path and clip name; null when the model has no such clip.
  using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(const std::string& model,
                                                                        const std::string& clip)>;
  // Reads a graph; clips come through `clips`, by default from the models of the assets folder.
  // Throws AssetError naming the file and the field.
  static AnimatorController Parse(const DataNode& root, const ClipLookup& clips = {});
  // A data file of the assets folder ("data/animators/girl.json"), read once.
  static std::shared_ptr<const AnimatorController> Load(std::string_view path);
};

}  // namespace engine
