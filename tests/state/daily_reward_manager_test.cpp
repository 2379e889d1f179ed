// The daily streak: which day the next claim pays, whether it may be claimed today, and the
// restart of a completed streak when the game starts.
#include "state/daily_reward_manager.h"

#include "engine/core/wall_clock.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kToday = 20000;
constexpr double kSecondsPerDay = 86400;
constexpr double kNoon = 43200;

TEST(DailyRewardManager, TheStreakAtStartUp) {
  struct Case {
    const char* what;
    int streak;
    int claimed_day;  // from today; kNever: no claim yet
    int streak_after;
    int claimable;  // the day that can be claimed now, or 0
  };
  constexpr int kNever = -kToday;
  for (const Case& c : {
           Case{"the very first day", 0, kNever, 0, 1},
           Case{"the day after a claim", 3, -1, 3, 4},
           Case{"a missed week does not break the streak", 3, -7, 3, 4},
           Case{"claimed today", 3, 0, 3, 0},
           Case{"a completed streak, a day later", 7, -1, 0, 1},
           Case{"a completed streak, the same day", 7, 0, 7, 0},
           Case{"the clock set back after a claim", 2, 1, 2, 0},
           Case{"the clock set back after the last day", 7, 1, 7, 0},
       }) {
    SCOPED_TRACE(c.what);
    const auto store = engine::PrefStore::InMemory();
    store->MakeCurrent();
    engine::World world;
    world.SetWallClock(std::make_unique<engine::SteppedWallClock>(kToday * kSecondsPerDay + kNoon));
    GameBase::SetTotalClaimedDays(c.streak);
    GameBase::SetClaimedDay(kToday + c.claimed_day);

    engine::GameObject& object = world.CreateObject("DailyRewardManager");
    object.AddComponent<DailyRewardManager>();
    world.Wake(object);
    EXPECT_EQ(GameBase::TotalClaimedDays(), c.streak) << "nothing changes before the start";
    world.Tick(1 / 60.0f);

    EXPECT_EQ(GameBase::TotalClaimedDays(), c.streak_after);
    for (int day = 1; day <= DailyRewardManager::kStreakDays; ++day)
      EXPECT_EQ(DailyRewardManager::IsClaimable(day), day == c.claimable) << "day " << day;
  }
}

}  // namespace
