// An event of the ads layer, and the subscription that keeps a listener on it. Dropping the
// subscription takes the listener off, so static state of the game can let go of a layer that
// outlives its world. Raised on the main thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace services {

// Holds one listener on one event; move-only, and it unsubscribes when it goes.
class AdSubscription {
 public:
  AdSubscription() = default;
  explicit AdSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  AdSubscription(AdSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
  AdSubscription& operator=(AdSubscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
  }
  AdSubscription(const AdSubscription&) = delete;
  AdSubscription& operator=(const AdSubscription&) = delete;
  ~AdSubscription() { Cancel(); }

  void Cancel() {
    if (cancel_) std::exchange(cancel_, {})();
  }

 private:
  std::function<void()> cancel_;
};

template <class... Args>
class AdEvent {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] AdSubscription Subscribe(Listener listener) {
    const int id = next_id_++;
    listeners_->push_back({id, std::move(listener)});
    // The event may be gone first (a layer replaced): then there is nothing to take off.
    std::weak_ptr<std::vector<Entry>> weak = listeners_;
    return AdSubscription([weak, id] {
      if (const auto listeners = weak.lock()) {
        std::erase_if(*listeners, [id](const Entry& entry) { return entry.id == id; });
      }
    });
  }

  // Copy first: a listener may subscribe or unsubscribe others while it is being called.
  void Raise(Args... args) const {
    const std::vector<Entry> snapshot = *listeners_;
    for (const Entry& entry : snapshot) entry.listener(args...);
  }

  size_t ListenerCount() const { return listeners_->size(); }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::shared_ptr<std::vector<Entry>> listeners_ = std::make_shared<std::vector<Entry>>();
  int next_id_ = 0;
};

}  // namespace services
