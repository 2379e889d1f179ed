/*
 * Runs a shared, read-only graph with run state of its own: values_ holds the parameters and
 * layers_ what plays in each layer. The game writes parameters or forces a state; Advance then
 * steps the layers in order, letting transitions read and consume those parameters, and finally
 * WritePose mixes the layers into one pose and applies it. Steps come before the pose, so a
 * transition taken this frame shows in this frame. Both vectors are indexed like the controller's
 * own lists, and ResetToDefault is what keeps them in line.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Trigger:
      return "trigger";
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Float:
      return "float";
    case ParameterType::Int:
      return "int";
  }
  return "parameter";
}

// Parameters of all types are stored as floats; a set trigger and a true bool are both 1, so Set
// and IsTrue test alike here. They differ in TryTransitions, where Set also uses up the trigger.
bool Holds(const AnimatorCondition& condition, float value) {
  using Test = AnimatorCondition::Test;
  switch (condition.test) {
    case Test::Set:
    case Test::IsTrue:
      return value != 0;
    case Test::IsFalse:
      return value == 0;
    case Test::Greater:
      return value > condition.threshold;
    case Test::Less:
      return value < condition.threshold;
    case Test::Equals:
      return value == condition.threshold;
    case Test::NotEquals:
      return value != condition.threshold;
  }
  return false;
}

// Where a state's clip is after `time` seconds of it.
float ClipTime(const AnimatorState& state, float time) {
  const float duration = state.clip ? state.clip->duration : 0.0f;
  // Covers a state without a clip too, and keeps a zero duration out of fmod.
  if (duration <= 0) return 0;
  if (!state.loop) return std::min(time, duration);
  const float wrapped = std::fmod(time, duration);
  // Time can run backwards at a negative speed: -0.5 in a 2 second clip wraps to 1.5.
  return wrapped < 0 ? wrapped + duration : wrapped;
}

}  // namespace

// The binding, tracks and masks are left out because they belong to the other animator's objects.
// bound_to_ stays null, so the first WritePose binds afresh.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      speed(other.speed),
      controller_(other.controller_),
      values_(other.values_),
      layers_(other.layers_) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  bound_to_ = nullptr;  // bind again, even to a new graph at an old one's address
  ResetToDefault();
}

// Rebuilds values_ and layers_ in the controller's order, so an index found in the graph is valid
// in both. Without a controller both stay empty, and the layer queries then find nothing.
void Animator::ResetToDefault() {
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& parameter : controller_->parameters) {
    values_.push_back(parameter.default_value);
  }
  for (const AnimatorLayer& layer : controller_->layers) {
    LayerRun run;
    run.state = layer.default_state;
    run.weight = layer.weight;
    layers_.push_back(run);
  }
}

void Animator::OnDisable() {
  Animated::OnDisable();
  ResetToDefault();
}

// ---------------------------------------------------------------- parameters

int Animator::Parameter(std::string_view name, ParameterType type, const char* action,
                        bool trigger_reads_as_bool) const {
  if (name.empty()) return -1;
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    log::Error("{}: {}: the animator has no parameter '{}'", Owner().Path(), action, name);
    return -1;
  }
  const ParameterType actual = controller_->parameters[static_cast<size_t>(index)].type;
  // GetBool asks for this leniency; SetBool does not, so a trigger can be read as a bool but not
  // written as one.
  const bool as_bool = trigger_reads_as_bool && actual == ParameterType::Trigger;
  if (actual != type && !as_bool) {
    log::Error("{}: {}: the animator's parameter '{}' is a {}", Owner().Path(), action, name,
               TypeName(actual));
    return -1;
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  const int index = Parameter(name, ParameterType::Trigger, "SetTrigger");
  if (index >= 0) values_[static_cast<size_t>(index)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  const int index = Parameter(name, ParameterType::Trigger, "ResetTrigger");
  if (index >= 0) values_[static_cast<size_t>(index)] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int index = Parameter(name, ParameterType::Bool, "SetBool");
  if (index >= 0) values_[static_cast<size_t>(index)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const int index = Parameter(name, ParameterType::Bool, "GetBool", true);
  return index >= 0 && values_[static_cast<size_t>(index)] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = Parameter(name, ParameterType::Float, "SetFloat");
  if (index >= 0) values_[static_cast<size_t>(index)] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = Parameter(name, ParameterType::Float, "GetFloat");
  return index >= 0 ? values_[static_cast<size_t>(index)] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  const int index = Parameter(name, ParameterType::Int, "SetInteger");
  // Kept as a float, which holds whole numbers exactly up to 16,777,216.
  if (index >= 0) values_[static_cast<size_t>(index)] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
  const int index = Parameter(name, ParameterType::Int, "GetInteger");
  return index >= 0 ? static_cast<int>(values_[static_cast<size_t>(index)]) : 0;
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
  static const std::vector<AnimatorParameter> kNone;
  return controller_ ? controller_->parameters : kNone;
}

// ---------------------------------------------------------------- states

const AnimatorLayer* Animator::LayerAt(int layer) const {
  // The bound is the size of layers_, since callers index that vector with the same number once
  // this returns non-null.
  if (!controller_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return nullptr;
  return &controller_->layers[static_cast<size_t>(layer)];
}

// With a layer given, only that layer is searched, and a state found elsewhere still counts as
// missing. The result, if not -1, is a layer that has the state, so callers use FindState and
// LayerAt without checking again.
int Animator::LayerOf(std::string_view state, int layer, const char* action) const {
  if (state.empty()) return -1;
  if (layer < 0) {
    for (int i = 0; i < LayerCount(); ++i) {
      if (HasState(i, state)) return i;
    }
  } else if (HasState(layer, state)) {
    return layer;
  }
  log::Error("{}: {}: the animator has no state '{}'", Owner().Path(), action, state);
  return -1;
}

bool Animator::HasState(int layer, std::string_view state) const {
  const AnimatorLayer* found = LayerAt(layer);
  return found && found->FindState(state) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalized_time) {
  const int index = LayerOf(state, layer, "Play");
  if (index < 0) return;
  LayerRun& run = layers_[static_cast<size_t>(index)];
  const AnimatorLayer& graph = *LayerAt(index);
  run.state = graph.FindState(state);
  // Turns passes into seconds: 0.5 in a state 2 seconds long starts at 1 second.
  run.time = normalized_time * graph.states[static_cast<size_t>(run.state)].Length();
  // Drops a fade under way; otherwise Step would go on to replace the state just set.
  run.next = -1;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  const int index = LayerOf(state, layer, "CrossFade");
  if (index < 0) return;
  LayerRun& run = layers_[static_cast<size_t>(index)];
  // A fade under way ends where it was going; the new one starts from there.
  if (run.next >= 0) {
    run.state = run.next;
    run.time = run.next_time;
    run.next = -1;
  }
  // With A fading into B and a call for C, B is now the state being left and C the next one. Zero
  // seconds switches at once.
  EnterState(run, LayerAt(index)->FindState(state), seconds);
}

AnimatorStateInfo Animator::Info(const AnimatorLayer& layer, int state, float time) const {
  const AnimatorState& found = layer.states[static_cast<size_t>(state)];
  // The time is not wrapped, so 3 seconds into a 2 second state reads 1.5.
  return {found.name, time / found.Length(), found.Length(), found.loop};
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  const AnimatorLayer* graph = LayerAt(layer);
  if (!graph) return {};
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  return Info(*graph, run.state, run.time);
}

AnimatorStateInfo Animator::NextState(int layer) const {
  const AnimatorLayer* graph = LayerAt(layer);
  if (!graph) return {};
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  return run.next >= 0 ? Info(*graph, run.next, run.next_time) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return LayerAt(layer) && layers_[static_cast<size_t>(layer)].next >= 0;
}

int Animator::LayerIndex(std::string_view name) const {
  for (int i = 0; i < LayerCount(); ++i) {
    if (LayerAt(i)->name == name) return i;
  }
  return -1;
}

float Animator::LayerWeight(int layer) const {
  return LayerAt(layer) ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // The weight of layer 0 is stored and reported, but WritePose uses 1 for that layer.
  if (LayerAt(layer)) layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---------------------------------------------------------------- the frame

void Animator::Advance(float seconds) {
  if (!controller_) return;
  // Step and WritePose index layers_ and the graph's layers together, so their counts must agree
  // before either runs.
  if (layers_.size() != controller_->layers.size()) ResetToDefault();
  // The animator's speed scales the fades as well as the states. A state's own speed, applied in
  // Step, leaves the fade's length alone.
  for (size_t layer = 0; layer < layers_.size(); ++layer) Step(layer, seconds * speed);
  WritePose();
}

// Both states keep moving during a fade. When it ends, next_time becomes the state's time, so the
// clip goes on where it was instead of starting over. A 0.25 second fade stepped by 0.1 ends on
// the third step, and transitions are tried again in that same step.
void Animator::Step(size_t layer, float seconds) {
  const AnimatorLayer& graph = controller_->layers[layer];
  LayerRun& run = layers_[layer];
  run.time += seconds * graph.states[static_cast<size_t>(run.state)].speed;
  if (run.next >= 0) {
    run.next_time += seconds * graph.states[static_cast<size_t>(run.next)].speed;
    run.fade += seconds;
    if (run.fade >= run.fade_duration) {
      run.state = run.next;
      run.time = run.next_time;
      run.next = -1;
    }
  }
  // One transition a frame, and none while a fade is under way.
  if (run.next < 0) TryTransitions(layer);
}

// Enters the first transition that holds and stops there. Since values_ is shared by the layers
// and they step in order, a trigger taken by a lower layer is already clear when a higher one
// looks for it.
void Animator::TryTransitions(size_t layer) {
  const AnimatorLayer& graph = controller_->layers[layer];
  LayerRun& run = layers_[layer];
  // Transitions from any state go first, then those of the state itself, each in file order.
  for (const bool from_any : {true, false}) {
    for (const AnimatorTransition& transition : graph.transitions) {
      const bool applies = from_any ? transition.from == AnimatorTransition::kAnyState
                                    : transition.from == run.state;
      if (!applies || !Allows(transition, run, graph)) continue;
      // The transition takes the triggers it waited for; any others stay set.
      for (const AnimatorCondition& condition : transition.conditions) {
        // Only a Set test uses a trigger up; IsTrue on the same parameter leaves it set.
        if (condition.test == AnimatorCondition::Test::Set) {
          values_[static_cast<size_t>(condition.parameter)] = 0;
        }
      }
      EnterState(run, transition.to, transition.duration);
      return;
    }
  }
}

bool Animator::Allows(const AnimatorTransition& transition, const LayerRun& run,
                      const AnimatorLayer& layer) const {
  // Without this, a transition from any state would restart its own target whenever its conditions
  // still held.
  if (transition.from == AnimatorTransition::kAnyState && transition.to == run.state &&
      !transition.can_transition_to_self) {
    return false;
  }
  if (transition.HasExitTime()) {
    const AnimatorState& state = layer.states[static_cast<size_t>(run.state)];
    const float passes = run.time / state.Length();
    // In a looping state an exit time under one pass comes round in every pass.
    const float within =
        state.loop && transition.exit_time < 1 ? passes - std::floor(passes) : passes;
    // For a loop of 2 seconds with exit time 0.75, 3 seconds is 1.5 passes, or 0.5 within the
    // pass, so it waits; 3.6 seconds gives 0.8 and may leave. Testing passes as well matters for
    // negative time, where -0.1 passes would read as 0.9 within.
    if (passes < transition.exit_time || within < transition.exit_time) return false;
  }
  // No conditions counts as all holding, so such a transition depends on its exit time alone, or
  // fires at once if it has none.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const AnimatorCondition& condition) {
                       return Holds(condition, values_[static_cast<size_t>(condition.parameter)]);
                     });
}

// Starts the state from its beginning, at once or through a fade. A duration of zero or less never
// becomes a fade, which also keeps WritePose from dividing by zero. In a fade, run.state stays the
// state being left until Step completes it.
void Animator::EnterState(LayerRun& run, int state, float duration) {
  if (duration <= 0) {
    run.state = state;
    run.time = 0;
    run.next = -1;
    return;
  }
  run.next = state;
  run.next_time = 0;
  run.fade = 0;
  run.fade_duration = duration;
}

// ---------------------------------------------------------------- the pose

void Animator::Bind() {
  binding_.Reset(Owner());
  bound_to_ = controller_.get();
  tracks_.clear();
  masks_.clear();
  for (const AnimatorLayer& layer : controller_->layers) {
    std::vector<ClipTracks>& states = tracks_.emplace_back();
    for (const AnimatorState& state : layer.states) {
      // A state without a clip still gets an empty entry, so tracks_[layer][state] matches the
      // graph's indices.
      states.push_back(state.clip ? binding_.Bind(*state.clip) : ClipTracks{});
    }
  }
  // After every clip is bound, so each mask covers every track.
  for (const AnimatorLayer& layer : controller_->layers) {
    // An empty entry stands for an unmasked layer and keeps masks_ in step with the layers.
    masks_.push_back(layer.mask.empty() ? std::vector<std::uint8_t>{} : binding_.Mask(layer.mask));
  }
}

// Starts from the rest pose, so a state without a clip yields just that and nothing of the
// previous sample remains.
void Animator::SampleState(size_t layer, int state, float time, Pose& pose) const {
  binding_.Rest(pose);
  const AnimatorState& found = controller_->layers[layer].states[static_cast<size_t>(state)];
  if (!found.clip) return;
  binding_.Sample(*found.clip, tracks_[layer][static_cast<size_t>(state)], ClipTime(found, time),
                  pose);
}

void Animator::WritePose() {
  // SetController clears bound_to_ because the binding can still be bound to the objects while
  // tracks_ and masks_ belong to the old graph.
  if (!binding_.IsBound() || !bound_to_) Bind();
  binding_.Rest(final_);
  for (size_t layer = 0; layer < layers_.size(); ++layer) {
    const LayerRun& run = layers_[layer];
    const float weight = layer == 0 ? 1.0f : run.weight;
    // A layer at zero weight is left out of the pose only; Advance still steps it, so it changes
    // state and takes triggers.
    if (weight <= 0) continue;
    SampleState(layer, run.state, run.time, state_pose_);
    const Pose* result = &state_pose_;
    if (run.next >= 0) {
      // Both states over what lies below, then the one moving toward the other: a track that
      // only one of them moves fades in or out against the pose below.
      SampleState(layer, run.next, run.next_time, next_pose_);
      layer_pose_ = final_;
      binding_.Overlay(layer_pose_, state_pose_);
      toward_pose_ = final_;
      binding_.Overlay(toward_pose_, next_pose_);
      for (size_t i = 0; i < toward_pose_.written.size(); ++i) {
        // Marks the tracks that only the state being left moves. toward_pose_ holds the value from
        // below for them, so they fade back to it.
        toward_pose_.written[i] |= state_pose_.written[i];
      }
      // The share of the way across: 0.1 seconds into a 0.4 second fade gives 0.25. Step has
      // already ended any fade that reached its full duration, so this stays below 1.
      binding_.Blend(layer_pose_, toward_pose_, run.fade / run.fade_duration);
      result = &layer_pose_;
    }
    // final_ gathers the layers from the base up, so each blends over the result of those before
    // it, and a fade in the next layer starts from this result.
    binding_.Blend(final_, *result, weight, masks_[layer].empty() ? nullptr : &masks_[layer]);
  }
  // Applied once, after the last layer, so the objects never receive a half-mixed pose.
  binding_.Apply(final_);
}

}  // namespace engine
