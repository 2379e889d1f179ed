// A multicast event: listeners are added, each addition hands back a subscription that removes
// it again, and raising the event calls every listener in the order they were added. The gesture
// layer raises its finger events through it; components use it for events of their own.
//
//   subscriptions_.push_back(gestures.OnFingerTap.Add([this](const GestureFinger& f) { ... }));
//
// Copies of either start empty: a listener belongs to the object it subscribed to, so a copied
// scene object neither shares the original's listeners nor cancels them.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription&) {
    Cancel();
    return *this;
  }
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
  }
  ~Subscription() { Cancel(); }

  // Removes the listener; a second call, or one after the event is gone, does nothing.
  void Cancel() {
    if (auto cancel = std::exchange(cancel_, {})) cancel();
  }
  bool Active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  [[nodiscard]] Subscription Add(Callback callback) {
    auto slot = std::make_shared<Slot>(Slot{std::move(callback)});
    slots_->push_back(slot);
    const std::weak_ptr<Slots> slots = slots_;
    const std::weak_ptr<Slot> added = slot;
    return Subscription([slots, added] {
      const auto held = added.lock();
      if (held) held->removed = true;
      if (const auto list = slots.lock()) {
        std::erase_if(*list, [&held](const std::shared_ptr<Slot>& each) { return each == held; });
      }
    });
  }

  bool HasListeners() const { return !slots_->empty(); }
  int ListenerCount() const { return static_cast<int>(slots_->size()); }

  // Calls the listeners as they stood when the raise began; one removed meanwhile is skipped,
  // as its object may be gone, and one added meanwhile waits for the next raise.
  void Raise(Args... args) const {
    const Slots snapshot = *slots_;
    for (const auto& slot : snapshot) {
      if (!slot->removed) slot->callback(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Slot {
    Callback callback;
    bool removed = false;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;
  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace engine
