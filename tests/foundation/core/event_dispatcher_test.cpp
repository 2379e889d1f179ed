/*
 * Exercises the event dispatcher: the order in which listeners run, when a change made during a
 * dispatch counts, which two listeners are the same one, and what a throw or the end of a world
 * does to the rest. Recorder objects and a free function append a name to the shared vector calls,
 * and the tests compare that vector with the expected order. The dispatcher is reached through
 * static calls alone, so its lists carry over from test to test, and the fixture empties both them
 * and calls first.
 */
#include "foundation/core/event_dispatcher.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Quillary::Observer {
namespace {

std::vector<std::string> calls;

struct Recorder {
  std::string name;
  // Runs after the name and payload are stored, so a listener that throws or changes the list
  // still shows up in calls.
  std::function<void()> during;  // what this listener does while it is called
  std::any last_data;

  void OnEvent(EventTypes, const std::any& data) {
    calls.push_back(name);
    last_data = data;
    if (during) during();
  }
  // Makes a new listener on each call, so RemoveListener(kType, a.Me()) works only because
  // listeners are compared by object and method.
  EventListener Me() { return EventDispatcher::Listener(this, &Recorder::OnEvent); }
};

void FreeListener(EventTypes, const std::any&) { calls.push_back("free"); }

class EventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Listeners left by the test before refer to Recorders that died with its fixture, so they
    // have to go before anything is dispatched.
    EventDispatcher::RemoveAllListeners();
    calls.clear();
  }
  static constexpr EventTypes kType = EventTypes::GoldChanged;
  Recorder a{"a"}, b{"b"}, c{"c"};
};

TEST_F(EventDispatcherTest, ListenersAreCalledInOrderWithThePayload) {
  EventDispatcher::AddListener(EventTypes::WomenChangeSkin, b.Me());
  EventDispatcher::AddListener(EventTypes::WomenChangeSkin, a.Me());
  EventDispatcher::AddListener(EventTypes::WomenChangeSkin,
                               EventDispatcher::Listener(&FreeListener));
  EventDispatcher::AddListener(kType, c.Me());

  // b was added before a, so the expected order follows adding, not names. c listens to another
  // type and stays silent.
  EventDispatcher::Dispatch(EventTypes::WomenChangeSkin, 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "free"}));
  // any_cast throws on any type but the stored one, so this also checks that the payload arrives
  // as an int.
  EXPECT_EQ(std::any_cast<int>(a.last_data), 3);
  EXPECT_EQ(std::any_cast<int>(b.last_data), 3);

  EventDispatcher::Dispatch(EventTypes::ClaimDailyReward);  // nobody listens: nothing happens
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchTakeEffectAtTheNextOne) {
  a.during = [this] {
    EventDispatcher::RemoveListener(kType, a.Me());  // itself
    EventDispatcher::RemoveListener(kType, b.Me());  // one later in the list
    EventDispatcher::AddListener(kType, c.Me());
  };
  EventDispatcher::AddListener(kType, a.Me());
  EventDispatcher::AddListener(kType, b.Me());

  EventDispatcher::Dispatch(kType);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  calls.clear();
  EventDispatcher::Dispatch(kType);
  EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
}

TEST_F(EventDispatcherTest, TheSameMethodOfTheSameObjectIsOneListener) {
  // Only the difference from this count matters, so errors logged earlier do no harm.
  const int errors = engine::log::ErrorCount();
  EventDispatcher::AddListener(kType, a.Me());
  EventDispatcher::AddListener(kType, a.Me());
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  EventDispatcher::AddListener(kType, EventDispatcher::Listener(&FreeListener));
  EventDispatcher::AddListener(kType, EventDispatcher::Listener(&FreeListener));
  EXPECT_EQ(engine::log::ErrorCount(), errors + 2);
  EventDispatcher::AddListener(kType, b.Me());  // same method, another object
  EventDispatcher::Dispatch(kType);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "free", "b"}));

  EventDispatcher::RemoveListener(kType, a.Me());
  EventDispatcher::RemoveListener(kType, c.Me());  // never added: nothing
  // Coming back puts a at the end of the list, not in its old first place.
  EventDispatcher::AddListener(kType, a.Me());
  EXPECT_EQ(engine::log::ErrorCount(), errors + 2) << "re-adding after removing is no error";
  calls.clear();
  EventDispatcher::Dispatch(kType);
  EXPECT_EQ(calls, (std::vector<std::string>{"free", "b", "a"}));
}

TEST_F(EventDispatcherTest, AThrowingListenerEndsTheDispatch) {
  a.during = [] { throw std::runtime_error("boom"); };
  EventDispatcher::AddListener(kType, a.Me());
  EventDispatcher::AddListener(kType, b.Me());
  EXPECT_THROW(EventDispatcher::Dispatch(kType), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventDispatcherTest, TearingDownTheWorldForgetsEveryListener) {
  {
    // The end of this scope destroys the world; nothing else here removes a from the list.
    engine::World world;
    EventDispatcher::AddListener(kType, a.Me());
  }
  engine::World next;
  EventDispatcher::Dispatch(kType);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace Quillary::Observer
