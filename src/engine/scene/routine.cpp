/*
 * Resumes a suspended coroutine, then throws on once what its body left behind.
 */
#include "engine/scene/routine.h"

namespace engine {

void Routine::Resume() {
  if (Done()) return;
  handle_.resume();
  if (auto failure = std::exchange(handle_.promise().failure, nullptr)) {
    std::rethrow_exception(failure);
  }
}

}  // namespace engine
