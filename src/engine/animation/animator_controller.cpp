/*
 * Turns a data tree into an AnimatorController, throwing AssetError at the first field that does
 * not fit. Load caches by path and calls Parse, which hands the tree to a GraphReader. The reader
 * takes the parameters first, then for each layer its states, its default and its transitions.
 * That order matters because names become indices as they are read: conditions look up parameters,
 * and transitions look up states, that must already be in their vectors. Clips come through a
 * lookup function, so a caller of Parse can supply its own.
 */
#include "engine/animation/animator_controller.h"

#include "engine/assets/data_node.h"
#include "engine/assets/model_loader.h"
#include "engine/core/errors.h"

#include <map>
#include <mutex>

namespace engine {

namespace {

constexpr const char* kAnyStateName = "*";
constexpr float kStatelessLength = 1.0f;

// Never returns, so the readers below can end on a call to it and use an index right after testing
// it.
[[noreturn]] void Fail(const DataNode& node, const std::string& problem) {
  throw AssetError(node.Source(), node.Path(), problem);
}

ParameterType TypeNamed(const DataNode& node) {
  const std::string& type = node.String();
  if (type == "trigger") return ParameterType::Trigger;
  if (type == "bool") return ParameterType::Bool;
  if (type == "float") return ParameterType::Float;
  if (type == "int") return ParameterType::Int;
  Fail(node, "expected trigger, bool, float or int, not '" + type + "'");
}

// A default is kept as a float whatever the type: true becomes 1, the integer 3 becomes 3.0.
// Without one the value stays 0, so a bool starts false.
AnimatorParameter ReadParameter(const DataNode& node) {
  AnimatorParameter parameter;
  parameter.name = node.String("name");
  parameter.type = TypeNamed(node["type"]);
  if (!node.Has("default")) return parameter;
  const DataNode value = node["default"];
  switch (parameter.type) {
    case ParameterType::Trigger:
    case ParameterType::Bool:
      parameter.default_value = value.Bool() ? 1.0f : 0.0f;
      break;
    case ParameterType::Float:
      parameter.default_value = value.Float();
      break;
    case ParameterType::Int:
      parameter.default_value = static_cast<float>(value.Int());
      break;
  }
  return parameter;
}

class GraphReader {
 public:
  GraphReader(const DataNode& root, AnimatorController::ClipLookup clips)
      : root_(root), clips_(std::move(clips)) {}

  AnimatorController Read() {
    AnimatorController controller;
    if (root_.Has("parameters")) {
      for (const DataNode& node : root_["parameters"].Array()) {
        controller.parameters.push_back(ReadParameter(node));
        // The search gives the first match, so a new name must find its own index. If Speed stands
        // at 0 and comes again at 2, the search gives 0 and the read fails.
        if (controller.FindParameter(controller.parameters.back().name) !=
            static_cast<int>(controller.parameters.size()) - 1) {
          Fail(node["name"], "is the name of another parameter too");
        }
      }
    }
    const std::vector<DataNode> layers = root_["layers"].Array();
    if (layers.empty()) Fail(root_["layers"], "needs a layer");
    for (const DataNode& node : layers) controller.layers.push_back(ReadLayer(node, controller));
    return controller;
  }

 private:
  AnimatorLayer ReadLayer(const DataNode& node, const AnimatorController& controller) {
    AnimatorLayer layer;
    layer.name = node.String("name", "");
    layer.weight = node.Float("weight", 1.0f);
    if (node.Has("mask")) {
      for (const DataNode& name : node["mask"].Array()) layer.mask.push_back(name.String());
    }
    const std::vector<DataNode> states = node["states"].Array();
    if (states.empty()) Fail(node["states"], "needs a state");
    for (const DataNode& state : states) {
      layer.states.push_back(ReadState(state));
      // Names need to be unique within one layer only; two layers may each have an Idle.
      if (layer.FindState(layer.states.back().name) != static_cast<int>(layer.states.size()) - 1) {
        Fail(state["name"], "is the name of another state of the layer too");
      }
    }
    // Without the field the index stays 0, which exists because an empty list of states has
    // already failed.
    if (node.Has("default")) {
      layer.default_state = FindState(layer, node["default"]);
    }
    if (node.Has("transitions")) {
      for (const DataNode& transition : node["transitions"].Array()) {
        layer.transitions.push_back(ReadTransition(transition, layer, controller));
      }
    }
    return layer;
  }

  AnimatorState ReadState(const DataNode& node) {
    AnimatorState state;
    state.name = node.String("name");
    state.speed = node.Float("speed", 1.0f);
    state.loop = node.Bool("loop", true);
    if (!node.Has("clip")) return state;
    // The state's own model wins over the one at the root. Having neither is an error only for a
    // state that names a clip.
    const std::string model = node.String("model", root_.String("model", ""));
    const DataNode clip = node["clip"];
    if (model.empty()) Fail(clip, "names a clip but no model holds it");
    state.clip = clips_(model, clip.String());
    if (!state.clip) Fail(clip, "no clip named '" + clip.String() + "' in " + model);
    return state;
  }

  // Takes the node rather than its text, so that a failure points at the field holding the wrong
  // name.
  static int FindState(const AnimatorLayer& layer, const DataNode& name) {
    const int index = layer.FindState(name.String());
    if (index < 0) Fail(name, "no state named '" + name.String() + "' in the layer");
    return index;
  }

  static AnimatorTransition ReadTransition(const DataNode& node, const AnimatorLayer& layer,
                                           const AnimatorController& controller) {
    AnimatorTransition transition;
    const DataNode from = node["from"];
    // The star is tested before any lookup, and only here: in "to" it is looked up like an
    // ordinary state name.
    transition.from =
        from.String() == kAnyStateName ? AnimatorTransition::kAnyState : FindState(layer, from);
    transition.to = FindState(layer, node["to"]);
    transition.exit_time = node.Float("exit_time", -1.0f);
    transition.duration = node.Float("duration", transition.duration);
    transition.can_transition_to_self = node.Bool("can_transition_to_self", false);
    if (transition.duration < 0) Fail(node["duration"], "must not be negative");
    if (node.Has("when")) {
      for (const DataNode& condition : node["when"].Array()) {
        transition.conditions.push_back(ReadCondition(condition, controller));
      }
    }
    // An exit time of 0 counts as one, while any negative value means none. With neither, nothing
    // would say when to leave the state.
    if (transition.conditions.empty() && !transition.HasExitTime()) {
      Fail(node, "a transition needs a condition or an exit time");
    }
    return transition;
  }

  // Resolves the parameter first, because its type decides which tests are allowed. The bare name
  // of a trigger gives Set and that of a bool gives IsTrue; a record for a float with "greater":
  // 0.5 gives Greater with threshold 0.5.
  static AnimatorCondition ReadCondition(const DataNode& node,
                                         const AnimatorController& controller) {
    using Test = AnimatorCondition::Test;
    const bool shorthand = node.Value().AsText() != nullptr;
    const DataNode name = shorthand ? node : node["parameter"];
    AnimatorCondition condition;
    condition.parameter = controller.FindParameter(name.String());
    if (condition.parameter < 0) Fail(name, "no parameter named '" + name.String() + "'");
    const ParameterType type = controller.parameters[static_cast<size_t>(condition.parameter)].type;
    const bool number = type == ParameterType::Float || type == ParameterType::Int;
    if (shorthand) {
      if (number) Fail(node, "a number needs a test: greater, less, equals or not_equals");
      condition.test = type == ParameterType::Trigger ? Test::Set : Test::IsTrue;
      return condition;
    }
    if (node.Has("is")) {
      if (type != ParameterType::Bool) Fail(node["is"], "only a bool is true or false");
      condition.test = node.Bool("is") ? Test::IsTrue : Test::IsFalse;
      return condition;
    }
    // Bools and triggers fail on all four of these, floats on the two equalities. A record yields
    // one test, so a range from 1 to 3 takes two conditions, one greater and one less.
    const struct {
      const char* field;
      Test test;
      bool integers_only;
    } kTests[] = {{"greater", Test::Greater, false},
                  {"less", Test::Less, false},
                  {"equals", Test::Equals, true},
                  {"not_equals", Test::NotEquals, true}};
    for (const auto& each : kTests) {
      if (!node.Has(each.field)) continue;
      if (!number || (each.integers_only && type != ParameterType::Int)) {
        Fail(node[each.field], "does not apply to this parameter's type");
      }
      condition.test = each.test;
      condition.threshold = node.Float(each.field);
      return condition;
    }
    // A record holding just a trigger's name means the same as the shorthand, since the condition
    // still has its default test, Set.
    if (type == ParameterType::Trigger) return condition;
    Fail(node, "expected a test: is, greater, less, equals or not_equals");
  }

  // A reference, so the tree must outlive the reader; Parse makes and uses the reader within one
  // expression.
  const DataNode& root_;
  AnimatorController::ClipLookup clips_;
};

std::shared_ptr<const AnimationClip> ClipOfModel(const std::string& model,
                                                 const std::string& clip) {
  return LoadModel(model)->Clip(clip);
}

}  // namespace

// The result is always above zero, even for a clip of no duration, so a time can be divided by it.
float AnimatorState::Length() const {
  return clip && clip->duration > 0 ? clip->duration : kStatelessLength;
}

int AnimatorLayer::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

AnimatorController AnimatorController::Parse(const DataNode& root, const ClipLookup& clips) {
  // An empty std::function tests as false, which is how the default argument selects ClipOfModel.
  return GraphReader(root, clips ? clips : ClipLookup(&ClipOfModel)).Read();
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
  static std::mutex lock;
  // The map owns its controllers, so each stays loaded until the program ends. std::less<> lets
  // find take the string_view without building a string.
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
  // Held through the parse as well: a second thread asking for the same path waits, then gets the
  // same controller.
  const std::lock_guard guard(lock);
  const auto found = loaded.find(path);
  if (found != loaded.end()) return found->second;
  // If this throws, nothing has been stored, and the next call reads the file again.
  auto controller = std::make_shared<const AnimatorController>(Parse(DataNode::Load(path)));
  loaded.emplace(std::string(path), controller);
  return controller;
}

}  // namespace engine
