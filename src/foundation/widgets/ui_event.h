// A list of callbacks that a scene binds to a widget (what happens on a click, on a tab's
// selection), called in the order they were added. A subscriber that names itself can take its
// own entry off again; adding twice makes two entries, each taken off by one removal.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Quillary::UI {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener, const void* subscriber = nullptr) {
    entries_.push_back({std::move(listener), subscriber});
  }
  // Takes off the latest entry of this subscriber, if it has one.
  void RemoveListener(const void* subscriber) {
    const auto found =
        std::find_if(entries_.rbegin(), entries_.rend(),
                     [subscriber](const auto& e) { return e.subscriber == subscriber; });
    if (found != entries_.rend()) entries_.erase(std::next(found).base());
  }
  void RemoveAllListeners() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  size_t Count() const { return entries_.size(); }

  void Invoke(Args... args) const {
    // Copy first: a listener may add or remove listeners while it is being called.
    const auto snapshot = entries_;
    for (const Entry& entry : snapshot) entry.listener(args...);
  }

 private:
  struct Entry {
    Listener listener;
    const void* subscriber;
  };
  std::vector<Entry> entries_;
};

}  // namespace Quillary::UI
