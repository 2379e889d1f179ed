// An event raised with a sender and empty arguments, for a game to tell its heads-up layer (or
// itself) that something happened. Subscribing and unsubscribing each put a new handler list in
// place, so a handler may do either while the event is being raised.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tovima::Minigame {

struct EventArgs {};

class SenderEvent {
 public:
  using Handler = std::function<void(const std::any& sender, const EventArgs& args)>;

  // Answers the token that unsubscribes the handler.
  int Subscribe(Handler handler) {
    auto next = std::make_shared<std::vector<Entry>>(*handlers_);
    next->push_back({++lastToken_, std::move(handler)});
    handlers_ = std::move(next);
    return lastToken_;
  }

  void Unsubscribe(int token) {
    auto next = std::make_shared<std::vector<Entry>>();
    for (const Entry& entry : *handlers_) {
      if (entry.token != token) next->push_back(entry);
    }
    handlers_ = std::move(next);
  }

  // Calls the handlers subscribed when it starts.
  void Raise(const std::any& sender) const {
    const std::shared_ptr<const std::vector<Entry>> now = handlers_;
    for (const Entry& entry : *now) entry.handler(sender, EventArgs{});
  }

  bool HasHandlers() const { return !handlers_->empty(); }

 private:
  struct Entry {
    int token;
    Handler handler;
  };

  std::shared_ptr<const std::vector<Entry>> handlers_ =
      std::make_shared<const std::vector<Entry>>();
  int lastToken_ = 0;
};

}  // namespace Tovima::Minigame
