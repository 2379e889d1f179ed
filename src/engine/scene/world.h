// The world: the loaded scenes, their objects, time, random numbers and the frame. One frame
// runs in a fixed order: input; pending starts; physics steps and triggers; updates, timed calls
// and routines; tweens; animators and particles; late updates; destruction; the store's commit.
// Drawing only reads the scene afterwards, so the game runs the same without it.
#pragma once

#include "engine/core/wall_clock.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class TweenManager;
class Input;
class SceneLoader;

// The stages of a frame that engine systems hook into, in the order they run.
enum class FramePhase { Input, Physics, Animation, Commit };

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The one world of the process. Static facades of the game reach their state through it.
  static World& Current();
  static bool Exists();

  Clock& Time() { return clock_; }
  Random& Rng() { return random_; }
  TweenManager& Tweens() { return *tweens_; }
  Input& GetInput() { return *input_; }
  SceneLoader& Loader() { return *loader_; }
  // The local date and time; the system's clock unless a tool hands in another.
  const WallClock& Wall() const { return *wall_clock_; }
  void SetWallClock(std::unique_ptr<WallClock> clock) { wall_clock_ = std::move(clock); }

  // --- scenes
  Scene& ActiveScene() { return *active_scene_; }
  Scene& PersistentScene() { return *persistent_; }
  Scene& CreateScene(std::string name);
  // Destroys every object of every scene but the persistent one, and makes `next` active.
  void ReplaceScenes(Scene& next);
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

  // --- objects
  // A dormant root of the active scene, or a dormant child of `parent`.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Runs the creation steps of a dormant tree (those of its active objects).
  void Wake(GameObject& root);
  // Wakes several trees as one: all are findable before any creation step runs.
  void Wake(const std::vector<GameObject*>& roots);
  // Creates an object, lets `build` wire it, then wakes it.
  GameObject& Spawn(std::string name, GameObject* parent,
                    const std::function<void(GameObject&)>& build);
  // A copy of a live (or dormant template) object and everything below it, woken.
  GameObject& Instantiate(const GameObject& original, GameObject* parent);
  // Destroyed at the end of this frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Destroys at once; for tear-down and tools.
  void DestroyImmediate(GameObject& object);
  void DontDestroyOnLoad(GameObject& object);

  // --- look-ups (none of them walks the tree)
  template <class T>
  T* FindObjectOfType() const {
    for (Component* component : components_) {
      if (!component || !component->Owner().ActiveInHierarchy()) continue;
      if (component->Owner().Dormant()) continue;
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    for (Component* component : components_) {
      if (!component || component->Owner().Dormant()) continue;
      if (!component->Owner().ActiveInHierarchy()) continue;
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // --- the frame
  void Tick(float real_seconds);
  void OnPhase(FramePhase phase, std::function<void(float)> step);

  // Runs a callback, logging what it throws with the object's path. A broken asset
  // (AssetError) is not caught: it ends the program with a message that names the file.
  void Guard(const Component& component, const char* callback, const std::function<void()>& call);
  void Guard(const char* what, const std::function<void()>& call);

  // Registered by static state of the game, run when the world goes, so a new world starts clean.
  static void OnTearDown(std::function<void()> reset);

  // --- used by GameObject and Component
  void ComponentAdded(Component& component);
  void ActivityChanged(GameObject& object, bool was_active);
  void EnabledChanged(Component& component);
  void TagChanged(GameObject& object, const std::string& old_tag);
  void StartRoutine(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void AddTimedCall(Component& owner, std::function<void()> call, float delay, float period);
  void CancelTimedCalls(const Component& owner);

 private:
  struct RunningRoutine {
    Component* owner;
    std::shared_ptr<Liveness> owner_life;
    Routine routine;
    double wake_time = 0;
    long long last_pass_frame = 0;
    bool stopped = false;
  };
  struct TimedCall {
    Component* owner;
    std::shared_ptr<Liveness> owner_life;
    std::function<void()> call;
    double due;
    float period;  // below zero: once
  };

  void Enliven(GameObject& object);
  void Deaden(GameObject& object);
  void Register(Component& component);
  void Unregister(Component& component);
  void RunStarts();
  void RunFixedSteps();
  void RunUpdates();
  void RunTimedCalls();
  void RunRoutines();
  void RunLateUpdates();
  void RunDestruction();
  void RunPhase(FramePhase phase, float seconds);
  bool RoutineDue(RunningRoutine& running);
  void AdvanceRoutine(RunningRoutine& running);
  void Forget(GameObject& object);
  void Compact();

  Clock clock_;
  Random random_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<SceneLoader> loader_;
  std::unique_ptr<WallClock> wall_clock_ = std::make_unique<SystemWallClock>();
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* persistent_ = nullptr;
  Scene* active_scene_ = nullptr;

  std::vector<Component*> components_;  // every attached component; null where one went
  std::vector<Component*> live_;        // enabled on awake, active objects; null where one went
  std::vector<Component*> pending_starts_;
  std::vector<Component*> starting_;  // the starts this frame is running; null where one went
  std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
  std::vector<Handle<GameObject>> pending_destroys_;
  std::vector<Handle<Component>> pending_component_destroys_;
  std::list<RunningRoutine> routines_;
  std::vector<TimedCall> timed_calls_;
  std::vector<std::pair<FramePhase, std::function<void(float)>>> phases_;
  double fixed_time_ = 0;
  bool tearing_down_ = false;
};

}  // namespace engine
