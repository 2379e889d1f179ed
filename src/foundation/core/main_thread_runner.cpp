#include "foundation/core/main_thread_runner.h"

namespace Quillary::Utils {

void MainThreadRunner::Enqueue(std::function<void()> action) {
  const std::lock_guard guard(lock_);
  queue_.push_back(std::move(action));
}

void MainThreadRunner::Update() {
  std::function<void()> next;
  {
    const std::lock_guard guard(lock_);
    if (queue_.empty()) return;
    next = std::move(queue_.front());
    queue_.pop_front();
  }
  // Run outside the lock, so a callback that queues another does not wait on itself. A failing
  // callback is out of the queue already; the engine logs what it threw.
  GetWorld().Guard(*this, "queued callback", next);
}

}  // namespace Quillary::Utils
