// Routines: C++20 coroutines that wait across frames and resume on the main thread. A routine
// is a member function returning Routine; it belongs to the component that started it.
//
//   Routine LoadingScreen::Load() {
//     while (!Done()) co_await NextFrame();
//     co_await WaitSeconds(0.5f);
//   }
//
// g++ 12 mishandles temporaries with owning lambda captures inside a co_await expression: name
// a WaitUntil first (`auto ready = WaitUntil(...); co_await ready;`) or capture by reference.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for before its next pass.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, UnscaledSeconds, Condition };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
  std::function<bool()> ready;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr failure;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using CoroutineHandle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(CoroutineHandle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  RoutineWait& Wait() { return handle_.promise().wait; }
  // Runs one pass, to the next wait or the end; rethrows what the body threw.
  void Resume();

 private:
  void Release() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  CoroutineHandle handle_;
};

// An awaitable that records what the routine waits for.
struct RoutineAwait {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> suspended) {
    suspended.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};

inline RoutineAwait NextFrame() { return {{RoutineWait::Kind::NextFrame}}; }
inline RoutineAwait WaitSeconds(float seconds) {
  return {{RoutineWait::Kind::ScaledSeconds, seconds}};
}
inline RoutineAwait WaitSecondsRealtime(float seconds) {
  return {{RoutineWait::Kind::UnscaledSeconds, seconds}};
}
// Tests the condition once a frame, from the next frame on.
inline RoutineAwait WaitUntil(std::function<bool()> ready) {
  return {{RoutineWait::Kind::Condition, 0, std::move(ready)}};
}

}  // namespace engine
