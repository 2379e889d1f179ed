// A callback that runs at most once until it is reset.
#pragma once

#include <functional>

namespace Quillary::Utils {

class OneTimeEvent {
 public:
  explicit OneTimeEvent(std::function<void()> callback = nullptr)
      : callback_(std::move(callback)) {}

  void Trigger() {
    if (triggered_) return;
    triggered_ = true;  // before the call, so a Trigger from inside it does nothing
    if (callback_) callback_();
  }
  void Reset() { triggered_ = false; }
  bool Triggered() const { return triggered_; }

 private:
  std::function<void()> callback_;
  bool triggered_ = false;
};

}  // namespace Quillary::Utils
