// Runs an animator graph (AnimatorController) on the objects at and below its own: each layer
// plays a state, takes the first transition whose conditions and exit time hold, and cross-fades
// into the next state; layers above the base override it by their weight, within their mask.
// Each frame it writes every property that some state of the graph moves: what no playing state
// moves goes back to the value it had when the animator first ran, so a feeling a clip put on a
// face fades with the clip.
// A trigger stays set until a transition takes it or it is reset, so the game may set two
// ("Drink" and an ending) and have them play in turn. Hiding the object puts the animator back
// to its default states and parameter values. Asking for a parameter or a state it lacks is a
// logged error, but for the empty name, which does nothing.
#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_binding.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorStateInfo {
  std::string name;  // empty when there is none
  // Passes through the state: 0 to 1 in the first, past 1 as it repeats or holds its end.
  float normalized_time = 0;
  float length = 0;  // seconds of one pass at speed 1
  bool loop = false;
  bool IsName(std::string_view state) const { return name == state; }
};

class Animator : public Behaviour<Animator, Animated> {
 public:
  Animator() = default;
  // A copy runs the same graph from where this one is, on its own objects.
  Animator(const Animator& other);

  // Starts the graph afresh: default states and parameter values.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  float speed = 1;  // multiplies every state's speed

  // --- parameters
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // a trigger reads true while it is set
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  const std::vector<AnimatorParameter>& Parameters() const;

  // --- states. A layer of -1 means the first layer that has the state.
  void Play(std::string_view state, int layer = -1, float normalized_time = 0);
  // Fades from what the layer plays now to the state, over `seconds`.
  void CrossFade(std::string_view state, float seconds, int layer = -1);
  bool HasState(int layer, std::string_view state) const;
  // The state a layer plays (during a cross-fade, the one it leaves).
  AnimatorStateInfo CurrentState(int layer = 0) const;
  // The state a layer fades into; empty when it is not fading.
  AnimatorStateInfo NextState(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  int LayerIndex(std::string_view name) const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Back to the default states and parameter values, as when the object is hidden.
  void ResetToDefault();

  void OnDisable() override;
  void Advance(float seconds) override;

 private:
  struct LayerRun {
    int state = 0;
    float time = 0;  // seconds into the state, at its speed
    int next = -1;   // the state faded into, or none
    float next_time = 0;
    float fade = 0;  // seconds of the fade so far
    float fade_duration = 0;
    float weight = 1;
  };

  // The parameter's index, or -1 (logged) when there is none of that name and type.
  int Parameter(std::string_view name, ParameterType type, const char* action,
                bool trigger_reads_as_bool = false) const;
  int LayerOf(std::string_view state, int layer, const char* action) const;
  const AnimatorLayer* LayerAt(int layer) const;
  AnimatorStateInfo Info(const AnimatorLayer& layer, int state, float time) const;
  void Step(size_t layer, float seconds);
  void TryTransitions(size_t layer);
  bool Allows(const AnimatorTransition& transition, const LayerRun& run,
              const AnimatorLayer& layer) const;
  void EnterState(LayerRun& run, int state, float duration);
  void Bind();
  void SampleState(size_t layer, int state, float time, Pose& pose) const;
  void WritePose();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;  // one a parameter
  std::vector<LayerRun> layers_;

  // Rebuilt by Bind for the objects of this copy.
  PoseBinding binding_;
  const AnimatorController* bound_to_ = nullptr;  // null: bind before the next pose
  std::vector<std::vector<ClipTracks>> tracks_;   // a layer, a state
  std::vector<std::vector<std::uint8_t>> masks_;  // a layer; empty: every track
  Pose final_, state_pose_, next_pose_, layer_pose_, toward_pose_;
};

}  // namespace engine
