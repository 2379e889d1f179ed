// A small finite-state machine for game code: states with enter, update and exit hooks, and
// guarded transitions checked in a fixed order on every tick. The owner builds the states and
// the transitions, hands them over, and ticks the machine (typically once a frame).
//
//   machine.InitStates({idle, walk});
//   machine.InitTransitions({{machine, idle, walk, [this] { return moving; }},
//                            {machine, nullptr, idle, [this] { return stunned; }}});
//   machine.Tick();
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillary::FSM {

class State {
 public:
  virtual ~State() = default;

  void StateEnter(State* from) { OnStateEnter(from); }
  void StateUpdate() { OnStateUpdate(); }
  void StateExit(State* to) { OnStateExit(to); }

 protected:
  // `from` is none for the first state.
  virtual void OnStateEnter(State* from) { (void)from; }
  virtual void OnStateUpdate() {}
  // `to` is none when the machine is switched to no state.
  virtual void OnStateExit(State* to) { (void)to; }
};

template <class T>
class StateMachine;

// A way from one state (or from any, when `From` is none) to another, taken while its
// condition holds (always, when it has none).
template <class T>
class Transition {
 public:
  using Condition = std::function<bool()>;

  Transition(StateMachine<T>& stateMachine, std::shared_ptr<T> from, std::shared_ptr<T> to,
             Condition condition)
      : from_(std::move(from)),
        to_(std::move(to)),
        condition_(std::move(condition)),
        stateMachine_(&stateMachine) {}

  const std::shared_ptr<T>& From() const { return from_; }
  const std::shared_ptr<T>& To() const { return to_; }

  bool IsMatch() const {
    if (from_ && from_ != stateMachine_->CurrentState()) return false;
    return !condition_ || condition_();
  }

 private:
  std::shared_ptr<T> from_;
  std::shared_ptr<T> to_;
  Condition condition_;
  StateMachine<T>* stateMachine_;
};

template <class T>
class StateMachine {
  static_assert(std::is_base_of_v<State, T>, "a state machine's states are States");

 public:
  // None until the first change.
  const std::shared_ptr<T>& CurrentState() const { return current_; }
  // Kept for the owner; the machine itself goes by its transitions.
  const std::vector<std::shared_ptr<T>>& States() const { return states_; }
  const std::vector<Transition<T>>& Transitions() const { return transitions_; }

  void InitStates(std::vector<std::shared_ptr<T>> states) { states_ = std::move(states); }
  void InitTransitions(std::vector<Transition<T>> transitions) {
    transitions_ = std::move(transitions);
  }

  // The new state is current before any hook runs, so the old one's exit already sees it.
  void ChangeState(std::shared_ptr<T> state) {
    if (state == current_) return;
    std::shared_ptr<T> from = std::exchange(current_, state);
    if (from) from->StateExit(state.get());
    if (state) state->StateEnter(from.get());
  }

  // Takes the first transition that matches, in order; answers whether it took one.
  bool CheckTransition() {
    for (const Transition<T>& transition : transitions_) {
      if (!transition.IsMatch()) continue;
      // A copy: the hooks may hand the machine new transitions.
      std::shared_ptr<T> to = transition.To();
      ChangeState(std::move(to));
      return true;
    }
    return false;
  }

  // A tick that takes a transition ends there: the new state's first update is next tick.
  void Tick() {
    if (CheckTransition()) return;
    if (current_) current_->StateUpdate();
  }

 private:
  std::shared_ptr<T> current_;
  std::vector<std::shared_ptr<T>> states_;
  std::vector<Transition<T>> transitions_;
};

}  // namespace Quillary::FSM
