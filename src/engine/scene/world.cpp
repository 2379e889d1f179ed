/*
 * Runs the game frame by frame and tracks which components receive callbacks. Tick calls the steps
 * in a fixed order, from input through starts, updates, routines and tweens to destruction and
 * commit. Objects are built dormant; Wake clears that state, and Enliven and Deaden then bring
 * components into the live list or take them out through Register and Unregister. Lifecycle
 * callbacks go through Guard, which logs ordinary exceptions but lets an AssetError leave the
 * frame. Removed components leave null entries behind, so index loops stay valid until Compact
 * runs.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
World* current_world = nullptr;

// A function-local static is built on first use, so a reset can be registered before any world
// exists. The list is not emptied after a teardown: the same resets run again when a later world
// ends.
std::vector<std::function<void()>>& TearDowns() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

// Nulls entries instead of erasing them, because a callback may get here while a loop walks the
// same list by index; an erase would shift the next component past that loop's cursor.
template <class T>
void NullOut(std::vector<T*>& list, const T* item) {
  for (auto& entry : list) {
    if (entry == item) entry = nullptr;
  }
}

// Visits an object and its descendants, tolerating changes to the tree made by the visit.
template <class Visit>
void EachInTree(GameObject& root, const Visit& visit) {
  visit(root);
  for (size_t i = 0; i < root.Children().size(); ++i) EachInTree(root.Child(i), visit);
}

// The objects a wake reaches: the whole tree but its templates.
template <class Visit>
void EachToWake(GameObject& root, const Visit& visit) {
  // A template keeps its dormant flag, as does everything below it, so Enliven later stops there
  // as well.
  if (root.IsTemplate()) return;
  visit(root);
  for (size_t i = 0; i < root.Children().size(); ++i) EachToWake(root.Child(i), visit);
}
}  // namespace

World::World(uint64_t seed)
    : random_(seed), tweens_(std::make_unique<TweenManager>()), input_(std::make_unique<Input>()) {
  if (current_world) throw std::logic_error("a world exists already");
  current_world = this;
  scenes_.push_back(std::make_unique<Scene>(*this, "DontDestroyOnLoad", true));
  persistent_ = scenes_.back().get();
  active_scene_ = &CreateScene("Untitled");
  // The loader hooks its activation step into the Input phase as it is built, so that step runs
  // ahead of Input steps hooked later.
  loader_ = std::make_unique<SceneLoader>(*this);
}

World::~World() {
  tearing_down_ = true;
  tweens_->KillAll(false);
  // Objects go while the world is still reachable through Current(), since their OnDestroy may ask
  // for it. The root list is read afresh each round because DestroyImmediate takes the root out of
  // it.
  for (auto& scene : scenes_) {
    while (!scene->Roots().empty()) DestroyImmediate(*scene->Roots().back());
  }
  routines_.clear();
  timed_calls_.clear();
  for (const auto& reset : TearDowns()) reset();
  current_world = nullptr;
}

World& World::Current() {
  if (!current_world) throw std::logic_error("no world exists");
  return *current_world;
}

bool World::Exists() { return current_world != nullptr; }

void World::OnTearDown(std::function<void()> reset) { TearDowns().push_back(std::move(reset)); }

// ---------------------------------------------------------------- scenes

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), false));
  return *scenes_.back();
}

void World::ReplaceScenes(Scene& next) {
  for (auto& scene : scenes_) {
    if (scene.get() == &next || scene->Persistent()) continue;
    while (!scene->Roots().empty()) DestroyImmediate(*scene->Roots().back());
  }
  std::erase_if(
      scenes_, [&next](const auto& scene) { return scene.get() != &next && !scene->Persistent(); });
  // Switched last: a parentless object made by an OnDestroy above still goes to the old active
  // scene, not into the new one.
  active_scene_ = &next;
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  return parent ? parent->CreateChild(std::move(name)) : active_scene_->CreateRoot(std::move(name));
}

void World::Wake(GameObject& root) {
  if (!root.dormant_) return;
  // Flags are cleared across the tree before the first Awake, so an Awake that searches by tag can
  // already find its active descendants. A hidden root loses the flag too, but its Awake waits
  // until ActivityChanged enlivens it.
  EachToWake(root, [](GameObject& object) { object.dormant_ = false; });
  if (root.ActiveInHierarchy()) Enliven(root);
}

void World::Wake(const std::vector<GameObject*>& roots) {
  // Two passes, so that the roots wake as one group: with roots A and B, an Awake in A can find a
  // tagged object in B, although B's own Awake has not run yet.
  std::vector<GameObject*> woken;
  for (GameObject* root : roots) {
    if (!root->dormant_) continue;
    EachToWake(*root, [](GameObject& object) { object.dormant_ = false; });
    woken.push_back(root);
  }
  for (GameObject* root : woken) {
    if (root->ActiveInHierarchy()) Enliven(*root);
  }
}

GameObject& World::Spawn(std::string name, GameObject* parent,
                         const std::function<void(GameObject&)>& build) {
  GameObject& made = CreateObject(std::move(name), parent);
  // While the object is dormant, ComponentAdded holds Awake back, so the builder can add and set
  // up components in any order before Wake runs their callbacks.
  if (build) build(made);
  Wake(made);
  return made;
}

namespace {
void CopyTree(const GameObject& original, GameObject& copy, CloneMap& map,
              std::vector<Component*>& copied_components) {
  map.Add(original, copy);
  copy.SetTag(original.Tag());
  copy.SetLayer(original.Layer());
  copy.SetActive(original.ActiveSelf());
  const Transform& from = original.GetTransform();
  copy.GetTransform().SetLocalPosition(from.LocalPosition());
  copy.GetTransform().SetLocalRotation(from.LocalRotation());
  copy.GetTransform().SetLocalScale(from.LocalScale());
  for (const auto& component : original.Components()) {
    std::unique_ptr<Component> duplicate = component->Clone();
    Component& made = *duplicate;
    map.Add(*component, made);
    copy.Attach(std::move(duplicate));
    copied_components.push_back(&made);
  }
  for (const auto& child : original.Children()) {
    CopyTree(*child, copy.CreateChild(child->Name()), map, copied_components);
  }
}
}  // namespace

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
  GameObject& copy = CreateObject(original.Name(), parent);
  CloneMap map;
  std::vector<Component*> copied;
  CopyTree(original, copy, map, copied);
  // Waits for the full map. When the first child is copied, its later sibling has no entry yet, so
  // a reference between the two could not be resolved during CopyTree. It also comes before Wake,
  // so Awake runs after the references have been handled.
  for (Component* component : copied) component->OnCloned(map);
  Wake(copy);
  return copy;
}

void World::Destroy(GameObject& object) {
  // The flag keeps an object from being queued twice; the removal itself waits for RunDestruction.
  if (object.destroying_) return;
  object.destroying_ = true;
  pending_destroys_.emplace_back(object);
}

void World::Destroy(Component& component) { pending_component_destroys_.emplace_back(component); }

// Works in passes over the tree: OnDisable through Deaden, then OnDestroy, then Forget, and the
// memory last. While OnDestroy runs, the rest of the tree is still allocated and can be reached.
// Components that never awoke get no OnDestroy.
void World::DestroyImmediate(GameObject& object) {
  if (!object.dormant_ && object.ActiveInHierarchy()) Deaden(object);
  EachInTree(object, [this](GameObject& each) {
    for (size_t i = 0; i < each.components_.size(); ++i) {
      Component& component = *each.components_[i];
      if (component.awoken_) Guard(component, "OnDestroy", [&component] { component.OnDestroy(); });
    }
  });
  EachInTree(object, [this](GameObject& each) { Forget(each); });
  object.Detach().reset();
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->Parent()) root = root->Parent();
  Scene* scene = root->GetScene();
  if (scene == persistent_) return;
  // The whole tree moves, because a root owns its descendants. The live lists are not touched, so
  // the move causes no OnDisable or OnEnable.
  persistent_->Adopt(scene->Release(*root));
}

// Clears the world's raw pointers to the object and its components; this must happen before they
// are freed.
void World::Forget(GameObject& object) {
  for (const auto& component : object.components_) {
    NullOut(components_, component.get());
    NullOut(live_, component.get());
    NullOut(pending_starts_, component.get());
    NullOut(starting_, component.get());
    component->live_ = false;
  }
  if (object.tag_ != "Untagged") std::erase(tagged_[object.tag_], &object);
}

GameObject* World::FindWithTag(std::string_view tag) const {
  const auto found = tagged_.find(std::string(tag));
  if (found == tagged_.end()) return nullptr;
  // The index also holds dormant and hidden objects, which are filtered here, so activity changes
  // need not update it. The first match is the one tagged earliest.
  for (GameObject* object : found->second) {
    if (!object->Dormant() && object->ActiveInHierarchy()) return object;
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> result;
  const auto found = tagged_.find(std::string(tag));
  if (found == tagged_.end()) return result;
  for (GameObject* object : found->second) {
    if (!object->Dormant() && object->ActiveInHierarchy()) result.push_back(object);
  }
  return result;
}

// ---------------------------------------------------------------- activity

void World::ComponentAdded(Component& component) {
  components_.push_back(&component);
  GameObject& owner = component.Owner();
  if (owner.Dormant() || !owner.ActiveInHierarchy()) return;
  // Set before the call, so that an Awake which hides and shows its object does not get a second
  // Awake from Enliven.
  component.awoken_ = true;
  Guard(component, "Awake", [&component] { component.Awake(); });
  // Awake may have disabled the component, or registered it already by toggling it; the live_ test
  // prevents a second entry in the list.
  if (component.enabled_ && component.IsAlive() && !component.live_) Register(component);
}

void World::ActivityChanged(GameObject& object, bool was_active) {
  // Compares activity in the hierarchy, not the object's own flag: showing a child of a hidden
  // parent gives false before and after, so no callback runs. The caller must take was_active
  // before the change.
  const bool now_active = object.ActiveInHierarchy();
  if (was_active == now_active) return;
  if (now_active) {
    Enliven(object);
  } else {
    Deaden(object);
  }
}

void World::EnabledChanged(Component& component) {
  if (component.Owner().Dormant() || !component.Owner().ActiveInHierarchy()) return;
  if (component.enabled_ && !component.live_) {
    Register(component);
  } else if (!component.enabled_ && component.live_) {
    Unregister(component);
  }
}

void World::Enliven(GameObject& object) {
  if (!object.ActiveSelf() || object.dormant_) return;
  // Each component gets Awake and OnEnable before the next one's Awake, and parents come before
  // children. Sizes are read again each round because Awake may add components or children.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (!component.awoken_) {
      component.awoken_ = true;
      Guard(component, "Awake", [&component] { component.Awake(); });
    }
    // Awake may have hidden the object again.
    if (!object.ActiveInHierarchy()) return;
    if (component.enabled_ && !component.live_) Register(component);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) Enliven(*object.children_[i]);
}

void World::Deaden(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    StopRoutines(component);
    if (component.live_) Unregister(component);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    // A child hidden by its own flag was deadened earlier, so its branch is skipped.
    if (child.ActiveSelf()) Deaden(child);
  }
}

void World::Register(Component& component) {
  component.live_ = true;
  live_.push_back(&component);
  // Start runs once in a component's life. Disabling and enabling it before its start queues it
  // twice; RunStarts skips the second entry.
  if (!component.started_) pending_starts_.push_back(&component);
  Guard(component, "OnEnable", [&component] { component.OnEnable(); });
}

void World::Unregister(Component& component) {
  component.live_ = false;
  NullOut(live_, &component);
  Guard(component, "OnDisable", [&component] { component.OnDisable(); });
}

void World::TagChanged(GameObject& object, const std::string& old_tag) {
  if (old_tag != "Untagged") std::erase(tagged_[old_tag], &object);
  if (object.tag_ != "Untagged") tagged_[object.tag_].push_back(&object);
}

// ---------------------------------------------------------------- guard

void World::Guard(const Component& component, const char* callback,
                  const std::function<void()>& call) {
  try {
    call();
  } catch (const AssetError&) {
    throw;  // a broken asset is fatal: the game cannot be what it should be
  } catch (const std::exception& error) {
    log::Error("{}: {}: {}", component.Owner().Path(), callback, error.what());
  } catch (...) {
    log::Error("{}: {}: an unknown exception", component.Owner().Path(), callback);
  }
}

void World::Guard(const char* what, const std::function<void()>& call) {
  try {
    call();
  } catch (const AssetError&) {
    throw;
  } catch (const std::exception& error) {
    log::Error("{}: {}", what, error.what());
  } catch (...) {
    log::Error("{}: an unknown exception", what);
  }
}

// ---------------------------------------------------------------- routines and timed calls

void World::StartRoutine(Component& owner, Routine routine) {
  if (!owner.IsActiveAndEnabled()) {
    log::Error("{}: a routine cannot start on a hidden object", owner.Owner().Path());
    return;
  }
  // routines_ is a list: a routine that starts another one does not move the entry being advanced.
  // The first pass runs at once, inside this call.
  routines_.push_back({&owner, owner.Life(), std::move(routine)});
  AdvanceRoutine(routines_.back());
}

void World::StopRoutines(const Component& owner) {
  for (auto& running : routines_) {
    // Marked, not erased: a routine may stop its own component's routines, and its coroutine frame
    // must not be destroyed while it runs. RunRoutines removes it afterwards.
    if (running.owner == &owner) running.stopped = true;
  }
}

void World::AdvanceRoutine(RunningRoutine& running) {
  // Stops a second pass in the same frame: a routine started in an Update of frame 10 makes its
  // first pass there, is skipped by RunRoutines in frame 10 and goes on in frame 11 at the
  // earliest.
  running.last_pass_frame = clock_.FrameCount();
  Guard(*running.owner, "routine", [&running] { running.routine.Resume(); });
  // A body that threw counts as done too: Guard has logged the error and the routine is dropped.
  if (running.routine.Done()) {
    running.stopped = true;
    return;
  }
  // Times run from this pass: a wait of 0.5 seconds begun at time 2.0 ends on the first frame at
  // 2.5 or later.
  const RoutineWait& wait = running.routine.Wait();
  if (wait.kind == RoutineWait::Kind::ScaledSeconds)
    running.wake_time = clock_.Time() + wait.seconds;
  if (wait.kind == RoutineWait::Kind::UnscaledSeconds) {
    running.wake_time = clock_.UnscaledTime() + wait.seconds;
  }
}

bool World::RoutineDue(RunningRoutine& running) {
  if (running.last_pass_frame == clock_.FrameCount()) return false;
  RoutineWait& wait = running.routine.Wait();
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::ScaledSeconds:
      return clock_.Time() >= running.wake_time;
    case RoutineWait::Kind::UnscaledSeconds:
      return clock_.UnscaledTime() >= running.wake_time;
    case RoutineWait::Kind::Condition: {
      // Starts as true, so a condition that throws is logged and the routine goes on. An empty
      // condition also counts as met.
      bool ready = true;
      Guard(*running.owner, "routine condition", [&] { ready = !wait.ready || wait.ready(); });
      return ready;
    }
  }
  return true;
}

void World::RunRoutines() {
  for (auto& running : routines_) {
    // The shared life record is tested before the owner pointer is used, as the owner may be gone
    // by now.
    if (running.stopped || !running.owner_life->alive) continue;
    if (RoutineDue(running)) AdvanceRoutine(running);
  }
  routines_.remove_if(
      [](const RunningRoutine& running) { return running.stopped || !running.owner_life->alive; });
}

void World::AddTimedCall(Component& owner, std::function<void()> call, float delay, float period) {
  timed_calls_.push_back({&owner, owner.Life(), std::move(call), clock_.Time() + delay, period});
}

void World::CancelTimedCalls(const Component& owner) {
  for (auto& timed : timed_calls_) {
    // Dropping the life record marks the entry as cancelled; it stays in place so that
    // RunTimedCalls keeps its indices.
    if (timed.owner == &owner) timed.owner_life.reset();
  }
}

void World::RunTimedCalls() {
  // Fixed up front: a call added during this pass waits for the next frame, even with no delay.
  const size_t count = timed_calls_.size();
  for (size_t i = 0; i < count; ++i) {
    TimedCall& timed = timed_calls_[i];
    if (!timed.owner_life || !timed.owner_life->alive || timed.due > clock_.Time()) continue;
    auto call = timed.call;  // the call may add timed calls, moving this one
    Component* owner = timed.owner;
    if (timed.period > 0) {
      // Counted from the due time, not from now, so lateness does not add up: due at 1.0 with
      // period 0.5 and run at 1.1, the next is due at 1.5. A late timer runs once a frame until it
      // catches up. This is done before the call, so a call may cancel its own timer.
      timed.due += timed.period;
    } else {
      timed.owner_life.reset();
    }
    Guard(*owner, "timed call", call);
  }
  std::erase_if(timed_calls_, [](const TimedCall& timed) {
    return !timed.owner_life || !timed.owner_life->alive;
  });
}

// ---------------------------------------------------------------- the frame

void World::OnPhase(FramePhase phase, std::function<void(float)> step) {
  phases_.emplace_back(phase, std::move(step));
}

void World::RunPhase(FramePhase phase, float seconds) {
  // Steps run in the order they were hooked in. The size is read again each round, so a step added
  // for this phase still runs in this pass.
  for (size_t i = 0; i < phases_.size(); ++i) {
    if (phases_[i].first != phase) continue;
    // A copy: a step may hook another one in (a system made on first use), moving the list.
    const auto step = phases_[i].second;
    Guard("frame step", [&] { step(seconds); });
  }
}

void World::RunStarts() {
  // Components registered during a Start collect in the emptied pending list and start next frame.
  starting_.swap(pending_starts_);
  pending_starts_.clear();
  // A start may destroy others at once; Forget() nulls them in starting_ too.
  for (size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i];
    // A component disabled before its start is dropped here; Register queues it again once it is
    // enabled.
    if (!component || component->started_ || !component->live_) continue;
    component->started_ = true;
    Guard(*component, "Start", [component] { component->Start(); });
  }
  starting_.clear();
}

void World::RunFixedSteps() {
  // Time left over carries to the next frame: a frame 2.5 steps long runs two steps and keeps half
  // a step.
  fixed_time_ += clock_.DeltaTime();
  while (fixed_time_ >= Clock::kFixedStep) {
    fixed_time_ -= Clock::kFixedStep;
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* component = live_[i];
      if (component && component->started_) {
        Guard(*component, "FixedUpdate", [component] { component->FixedUpdate(); });
      }
    }
    RunPhase(FramePhase::Physics, Clock::kFixedStep);
  }
}

void World::RunUpdates() {
  // Components registered during the pass lie beyond this count and wait. Those not yet started
  // are skipped, so Start comes before the first Update.
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = live_[i];
    if (component && component->started_) {
      Guard(*component, "Update", [component] { component->Update(); });
    }
  }
}

void World::RunLateUpdates() {
  // Counted afresh: a component that started earlier and is enabled again during Update gets its
  // LateUpdate this same frame.
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = live_[i];
    if (component && component->started_) {
      Guard(*component, "LateUpdate", [component] { component->LateUpdate(); });
    }
  }
}

void World::RunDestruction() {
  // Loops until both queues are empty, because OnDisable and OnDestroy may queue more. Swapping
  // into a local list lets them do so without disturbing the loop below.
  while (!pending_destroys_.empty() || !pending_component_destroys_.empty()) {
    std::vector<Handle<Component>> components;
    components.swap(pending_component_destroys_);
    for (auto& handle : components) {
      Component* component = handle.TryGet();
      if (!component) continue;
      GameObject& owner = component->Owner();
      StopRoutines(*component);
      if (component->live_) Unregister(*component);
      if (component->awoken_)
        Guard(*component, "OnDestroy", [component] { component->OnDestroy(); });
      NullOut(components_, component);
      NullOut(live_, component);
      NullOut(pending_starts_, component);
      NullOut(starting_, component);
      std::erase_if(owner.components_,
                    [component](const auto& held) { return held.get() == component; });
      owner.found_.clear();
    }
    std::vector<Handle<GameObject>> objects;
    objects.swap(pending_destroys_);
    for (auto& handle : objects) {
      if (GameObject* object = handle.TryGet()) DestroyImmediate(*object);
    }
  }
  Compact();
}

// Called once the frame's index loops over these lists have ended, since erasing shifts the
// entries.
void World::Compact() {
  std::erase(components_, nullptr);
  std::erase(live_, nullptr);
  std::erase(pending_starts_, nullptr);
}

void World::Tick(float real_seconds) {
  clock_.Advance(real_seconds);
  input_->BeginFrame();
  // A scene activated in this phase gets its starts and first updates in the same frame.
  RunPhase(FramePhase::Input, clock_.UnscaledDeltaTime());
  RunStarts();
  RunFixedSteps();
  RunUpdates();
  RunTimedCalls();
  RunRoutines();
  tweens_->Update(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
  RunPhase(FramePhase::Animation, clock_.DeltaTime());
  RunLateUpdates();
  // Objects queued by the steps above are gone before Commit; those queued during Commit last
  // until the next frame.
  RunDestruction();
  RunPhase(FramePhase::Commit, clock_.UnscaledDeltaTime());
}

}  // namespace engine
