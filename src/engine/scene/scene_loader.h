// Scenes by name, loaded in the background with their activation held back. A scene is a list
// of asset files to read ahead (and decode, for those whose decoder runs ahead), and a builder
// that makes its objects from them. A load reports its progress up to 0.9 while activation is
// held; once allowed, the next frame replaces the loaded scenes (the persistent one stays), wakes
// the new objects and hands the memory the load left free back to the system. A file that
// cannot be read or decoded fails the frame after the reading ends with its AssetError, held
// activation or not: a scene that can never be whole is not waited for.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Scene;
class World;

struct SceneDefinition {
  std::vector<std::string> preload;   // asset paths, read and decoded on a worker
  std::function<void(Scene&)> build;  // makes the dormant objects of the scene
};

class AsyncSceneLoad {
 public:
  ~AsyncSceneLoad();
  // 0 to 0.9 while reading; 0.9 while held; 1 once active.
  float Progress() const;
  static constexpr float kReadShare = 0.9f;
  bool IsDone() const { return active_; }
  bool allowSceneActivation = true;
  const std::string& SceneName() const { return name_; }

 private:
  friend class SceneLoader;
  std::string name_;
  std::thread worker_;
  std::atomic<size_t> files_read_{0};
  size_t files_total_ = 0;
  std::atomic<bool> read_all_{false};
  std::exception_ptr failure_;  // written by the worker before read_all_ is set
  bool active_ = false;
};

class SceneLoader {
 public:
  explicit SceneLoader(World& world);

  void Define(const std::string& name, SceneDefinition definition);
  bool Has(const std::string& name) const { return definitions_.contains(name); }

  // Starts a background load that replaces every scene but the persistent one.
  std::shared_ptr<AsyncSceneLoad> LoadAsync(const std::string& name);
  // Loads and activates at once, reading the files on this thread (the very first scene).
  void LoadNow(const std::string& name);
  // On a fixed clock the worker's real speed must not change what happens when: then each
  // load waits for its worker before LoadAsync returns.
  void SetWaitForWorkers(bool wait) { wait_for_workers_ = wait; }

 private:
  void ActivateReady();
  void Activate(const std::string& name);

  World& world_;
  std::map<std::string, SceneDefinition> definitions_;
  std::vector<std::shared_ptr<AsyncSceneLoad>> loads_;
  bool wait_for_workers_ = false;
};

}  // namespace engine
