// The game's publish-subscribe table: a listener registers a callback for one event type, and
// whoever raises the event hands over one untyped payload, which every callback of that type
// receives, in the order they were added. Main thread only.
//
// A listener made from a method knows which object and which method it calls, so a listener
// made again from the same method of the same object is the same listener: objects build a
// fresh one to add and another to remove.
//
//   EventDispatcher::AddListener(EventTypes::GoldChanged,
//                                EventDispatcher::Listener(this, &UIGold::OnGoldChanged));
#pragma once

#include "foundation/core/event_types.h"

#include <any>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Quillary::Observer {

// A callback with an identity: the object and the method (or the free function) it calls.
class EventListener {
 public:
  using Callback = std::function<void(EventTypes, const std::any&)>;

  template <class T, class Method>
  EventListener(T* object, Method method)
      : callback_(Bind(object, method)),
        object_(object),
        target_(method),
        same_target_(&SameTarget<Method>) {
    static_assert(std::is_member_function_pointer_v<Method>, "a listener calls a method");
  }

  using Function = void (*)(EventTypes, const std::any&);
  explicit EventListener(Function function)
      : callback_(function ? Callback(function) : Callback()),
        target_(function),
        same_target_(&SameTarget<Function>) {}

  // Whether there is anything to call.
  explicit operator bool() const { return static_cast<bool>(callback_); }
  void operator()(EventTypes type, const std::any& data) const { callback_(type, data); }

  friend bool operator==(const EventListener& a, const EventListener& b) {
    return a.object_ == b.object_ && a.target_.type() == b.target_.type() &&
           a.same_target_(a.target_, b.target_);
  }

 private:
  template <class T, class Method>
  static Callback Bind(T* object, Method method) {
    if (!object) return Callback();
    return [object, method](EventTypes type, const std::any& data) {
      std::invoke(method, object, type, data);
    };
  }
  template <class Target>
  static bool SameTarget(const std::any& a, const std::any& b) {
    return std::any_cast<const Target&>(a) == std::any_cast<const Target&>(b);
  }

  Callback callback_;
  const void* object_ = nullptr;
  std::any target_;  // the method or function pointer, compared by its own type's ==
  bool (*same_target_)(const std::any&, const std::any&);
};

class EventDispatcher {
 public:
  EventDispatcher() = delete;

  template <class T, class Method>
  static EventListener Listener(T* object, Method method) {
    return EventListener(object, method);
  }
  static EventListener Listener(EventListener::Function function) {
    return EventListener(function);
  }

  // Adds at the end of the type's list; a listener that is there already is refused with an
  // error line.
  static void AddListener(EventTypes type, EventListener listener);
  // Removes the first entry equal to the listener, if any.
  static void RemoveListener(EventTypes type, const EventListener& listener);
  // Calls the type's listeners as they stood when the dispatch began: one added meanwhile waits
  // for the next dispatch, one removed meanwhile is still called if it comes later. What a
  // listener throws ends the dispatch and reaches the caller.
  static void Dispatch(EventTypes type, const std::any& data = {});
  // Forgets every list. The world's tear-down does it too, so a new world starts clean.
  static void RemoveAllListeners();
  // Listeners of every type added and not yet removed: a count that rises level after level
  // means something subscribes and never leaves.
  static size_t ListenerCount();

 private:
  using Table = std::unordered_map<EventTypes, std::vector<EventListener>>;
  static Table& Lists();
  static std::vector<EventListener>& ListOf(EventTypes type);
};

}  // namespace Quillary::Observer
