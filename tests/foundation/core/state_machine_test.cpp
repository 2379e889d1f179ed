/*
 * Checks which transition a tick takes, when the enter, update and exit hooks run, and what a null
 * state means. Noted states write each hook into the shared vector steps along with the name of
 * the state on the other side, so a test reads the whole sequence from one list. Conditions read
 * the fixture's flags moving and falling, which a test flips between ticks.
 */
#include "foundation/core/state_machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillary::FSM {
namespace {

std::vector<std::string> steps;

class Noted : public State {
 public:
  Noted(std::string name, StateMachine<Noted>* machine)
      : name_(std::move(name)), machine_(machine) {}
  const std::string& Name() const { return name_; }

 protected:
  void OnStateEnter(State* from) override {
    steps.push_back(name_ + " enters from " + NameOf(from));
  }
  void OnStateUpdate() override { steps.push_back(name_ + " updates"); }
  void OnStateExit(State* to) override {
    // Asks the machine rather than using the argument, so the line records whether the switch is
    // made before or after the exit hook.
    steps.push_back(name_ + " exits to " + NameOf(to) + ", current " +
                    NameOf(machine_->CurrentState().get()));
  }

 private:
  static std::string NameOf(State* state) {
    // The cast is valid only because the machine is given no states but Noted ones; null stands
    // for no state.
    return state ? static_cast<Noted*>(state)->Name() : "none";
  }
  std::string name_;
  StateMachine<Noted>* machine_;
};

class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest() { steps.clear(); }
  std::shared_ptr<Noted> Make(const char* name) { return std::make_shared<Noted>(name, &machine); }

  // Declared before the states because Make hands its address to each of them.
  StateMachine<Noted> machine;
  std::shared_ptr<Noted> idle = Make("idle");
  std::shared_ptr<Noted> walk = Make("walk");
  std::shared_ptr<Noted> fall = Make("fall");
  bool moving = false;
  bool falling = false;
};

TEST_F(StateMachineTest, ATickTakesTheFirstMatchingTransitionAndTheNewStateWaitsAFrame) {
  machine.InitStates({idle, walk, fall});
  // A null source matches any state, so the first condition narrows that transition down to the
  // start, when there is no current state.
  machine.InitTransitions({
      {machine, nullptr, idle, [this] { return machine.CurrentState() == nullptr; }},
      {machine, idle, walk, [this] { return moving; }},
      {machine, idle, fall, [this] { return moving; }},  // as good as the one before, but later
      {machine, walk, idle, [this] { return !moving; }},
  });
  // Tick by tick: the first enters idle without updating it, the second updates idle, the third
  // goes to walk because that transition is listed before fall, and the fourth updates walk.
  machine.Tick();
  machine.Tick();
  moving = true;
  machine.Tick();
  machine.Tick();
  EXPECT_EQ(steps,
            (std::vector<std::string>{"idle enters from none", "idle updates",
                                      "idle exits to walk, current walk",  // already the new state
                                      "walk enters from idle", "walk updates"}));
}

TEST_F(StateMachineTest, AnyStateTransitionToTheCurrentStateHoldsItStill) {
  machine.ChangeState(fall);
  machine.InitTransitions({{machine, nullptr, fall, [this] { return falling; }}});
  falling = true;
  // The transition matches although fall is already current. The tick is spent on it, with no
  // exit, enter or update.
  machine.Tick();
  EXPECT_EQ(machine.CurrentState(), fall);
  EXPECT_EQ(steps, (std::vector<std::string>{"fall enters from none"}))
      << "no second enter, and no update while the condition holds";
  falling = false;
  machine.Tick();
  EXPECT_EQ(steps.back(), "fall updates");
}

TEST_F(StateMachineTest, ANoneStateMachineDoesNothingUntilAStateIsChosen) {
  machine.Tick();
  machine.InitTransitions({{machine, walk, idle, {}}});
  machine.Tick();
  EXPECT_TRUE(steps.empty()) << "a transition from a state is not taken from none";
  machine.ChangeState(walk);
  machine.Tick();  // no condition: taken at once
  // Leaving for null runs idle's exit hook and enters nothing.
  machine.ChangeState(nullptr);
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "walk enters from none", "walk exits to idle, current idle",
                       "idle enters from walk", "idle exits to none, current none"}));
}

}  // namespace
}  // namespace Quillary::FSM
