/*
 * Keeps one process-wide table from event type to an ordered list of listeners, which every
 * operation reaches through the same accessor. Adding and removing match listeners by equality,
 * while dispatching works on a copy, so a callback may even clear the table.
 */
#include "foundation/core/event_dispatcher.h"

#include "engine/scene/world.h"
#include "foundation/core/pelmer.h"

#include <algorithm>

namespace Quillary::Observer {

EventDispatcher::Table& EventDispatcher::Lists() {
  static Table callbackDict;
  // A static initialiser runs once, so the tear-down hook is registered a single time however
  // often the table is asked for.
  static const bool cleared_with_each_world = [] {
    engine::World::OnTearDown([] { callbackDict.clear(); });
    return true;
  }();
  (void)cleared_with_each_world;
  return callbackDict;
}

// Every operation goes through here, so even a look-up leaves an (empty) list behind.
std::vector<EventListener>& EventDispatcher::ListOf(EventTypes type) { return Lists()[type]; }

void EventDispatcher::AddListener(EventTypes type, EventListener listener) {
  auto& list = ListOf(type);
  if (std::find(list.begin(), list.end(), listener) != list.end()) {
    DebugUtils::Pelmer::LogError("Cannot add same listener twice!!!");
    return;
  }
  list.push_back(std::move(listener));
}

void EventDispatcher::RemoveListener(EventTypes type, const EventListener& listener) {
  auto& list = ListOf(type);
  const auto found = std::find(list.begin(), list.end(), listener);
  if (found != list.end()) list.erase(found);
}

void EventDispatcher::Dispatch(EventTypes type, const std::any& data) {
  // Copy first: a listener may add or remove listeners while it is being called.
  const std::vector<EventListener> snapshot = ListOf(type);
  for (const EventListener& listener : snapshot) {
    // A listener made with a null object or function is stored yet skipped here, since calling an
    // empty std::function throws.
    if (listener) listener(type, data);
  }
}

void EventDispatcher::RemoveAllListeners() { Lists().clear(); }

size_t EventDispatcher::ListenerCount() {
  size_t count = 0;
  for (const auto& [type, listeners] : Lists()) count += listeners.size();
  return count;
}

}  // namespace Quillary::Observer
