// Hands work from any thread to the main thread: callbacks queue under a lock and run one a
// frame, oldest first. A callback may queue more; they run on later frames.
#pragma once

#include "foundation/core/singleton.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Quillary::Utils {

class MainThreadRunner : public Singletons::PersistentSingleton<MainThreadRunner> {
 public:
  MainThreadRunner() = default;
  MainThreadRunner(const MainThreadRunner&) : MainThreadRunner() {}

  void Enqueue(std::function<void()> action);
  void Update() override;

 private:
  std::mutex lock_;
  std::deque<std::function<void()>> queue_;
};

// One object that survives scene changes, and nothing else.
class Runner : public Singletons::PersistentSingleton<Runner> {};

}  // namespace Quillary::Utils
