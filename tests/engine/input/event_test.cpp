// The multicast event: listeners called in order, each until its subscription goes, safely
// while the event is being raised, and never shared with a copy.
#include "engine/input/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, ListenersComeAndGoSafelyEvenWhileItIsRaised) {
  Event<int> event;
  std::vector<std::string> heard;
  Subscription second;
  Subscription added_meanwhile;
  Subscription first = event.Add([&](int value) {
    heard.push_back("first " + std::to_string(value));
    second.Cancel();  // its object is going: it must not be called after this
    added_meanwhile = event.Add([&](int) { heard.push_back("added"); });
  });
  second = event.Add([&](int) { heard.push_back("second"); });

  event(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1"}));
  heard.clear();
  first.Cancel();
  event(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"added"}))
      << "added during a raise, heard from the next";

  {
    const Subscription scoped = event.Add([&](int) { heard.push_back("scoped"); });
    EXPECT_EQ(event.ListenerCount(), 2);
  }
  EXPECT_EQ(event.ListenerCount(), 1) << "a subscription cancels when it goes";

  // A copied object has its own, empty event, and a copied subscription cancels nothing.
  const Event<int> copy = event;
  EXPECT_FALSE(copy.HasListeners());
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy going is the test
  { const Subscription copied = added_meanwhile; }
  EXPECT_EQ(event.ListenerCount(), 1);

  Subscription outliving;
  {
    Event<int> short_lived;
    outliving = short_lived.Add([](int) {});
  }
  outliving.Cancel();  // the event is gone: nothing to do, nothing to break
  EXPECT_FALSE(outliving.Active());
}

}  // namespace
}  // namespace engine
