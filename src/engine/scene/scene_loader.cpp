#include "engine/scene/scene_loader.h"

#include "engine/assets/file_cache.h"
#include "engine/scene/world.h"

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

// A load leaves much memory free behind it (files parsed, the scene it replaced), some of it in
// the loading worker's own pool, which the main thread never reuses: handing the free pages back
// keeps them out of the resident size. Only glibc keeps such pools.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

AsyncSceneLoad::~AsyncSceneLoad() {
  if (worker_.joinable()) worker_.join();
}

float AsyncSceneLoad::Progress() const {
  if (active_) return 1.0f;
  // Exactly the held share once all is read: computed as 0.9 times the count over the count,
  // it falls a hair short for 3, 6, 9 and many other counts, and a loading screen that waits
  // for 0.9 waits for ever.
  if (read_all_) return kReadShare;
  if (files_total_ == 0) return 0.0f;
  return kReadShare * (static_cast<float>(files_read_.load()) / static_cast<float>(files_total_));
}

SceneLoader::SceneLoader(World& world) : world_(world) {
  world_.OnPhase(FramePhase::Input, [this](float) { ActivateReady(); });
}

void SceneLoader::Define(const std::string& name, SceneDefinition definition) {
  definitions_[name] = std::move(definition);
}

std::shared_ptr<AsyncSceneLoad> SceneLoader::LoadAsync(const std::string& name) {
  const auto found = definitions_.find(name);
  if (found == definitions_.end()) throw std::invalid_argument("no scene named " + name);
  auto load = std::make_shared<AsyncSceneLoad>();
  load->name_ = name;
  load->files_total_ = found->second.preload.size();
  loads_.push_back(load);
  if (load->files_total_ == 0) {
    load->read_all_ = true;  // nothing to read: no worker
    return load;
  }
  AsyncSceneLoad* raw = load.get();
  load->worker_ = std::thread([raw, files = found->second.preload] {
    for (const std::string& file : files) {
      try {
        FileCache::Instance().Preload(file);
      } catch (...) {
        if (!raw->failure_) raw->failure_ = std::current_exception();
      }
      ++raw->files_read_;
    }
    raw->read_all_ = true;
  });
  if (wait_for_workers_) load->worker_.join();
  return load;
}

void SceneLoader::LoadNow(const std::string& name) {
  const auto found = definitions_.find(name);
  if (found == definitions_.end()) throw std::invalid_argument("no scene named " + name);
  for (const std::string& file : found->second.preload) FileCache::Instance().Preload(file);
  Activate(name);
}

void SceneLoader::ActivateReady() {
  // Copy first: activating a scene may start another load.
  const auto pending = loads_;
  for (const auto& load : pending) {
    if (!load->read_all_ || load->active_) continue;
    // A file that could not be read ends the load at once: the scene will never be whole, and
    // waiting for its activation would hold the loading screen for ever.
    if (!load->allowSceneActivation && !load->failure_) continue;
    if (load->worker_.joinable()) load->worker_.join();
    std::erase(loads_, load);
    if (load->failure_) std::rethrow_exception(load->failure_);
    load->active_ = true;
    Activate(load->name_);
  }
}

void SceneLoader::Activate(const std::string& name) {
  Scene& scene = world_.CreateScene(name);
  definitions_.at(name).build(scene);
  world_.ReplaceScenes(scene);
  // Copy the roots: waking may add objects to the scene.
  std::vector<GameObject*> roots;
  for (const auto& root : scene.Roots()) roots.push_back(root.get());
  world_.Wake(roots);
  ReturnFreedMemory();
}

}  // namespace engine
