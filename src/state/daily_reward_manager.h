// The daily reward's streak and its table. The streak is three stored values: the days claimed
// in the running streak, the day number of the last claim and whether the daily skin was taken.
// One claim a local calendar day pays the next day of the table; a missed day does not break the
// streak, and after the seventh day it starts again on a later day. This component, in the game
// scene, holds the table for the screens and restarts a completed streak at start-up; the static
// rules are shared with the daily screen, which claims.
#pragma once

#include "foundation/core/singleton.h"
#include "state/daily_reward_config.h"

#include <cstdint>
#include <memory>

class DailyRewardManager : public Quillary::Singletons::Singleton<DailyRewardManager> {
 public:
  static constexpr int kStreakDays = 7;

  // The table set on the object; empty: the authored one, read on first use.
  std::shared_ptr<const ::DailyRewardConfig> DailyRewardConfig;

  void Start() override;
  const ::DailyRewardConfig& GetDailyRewardConfig();

  // Whole local days since 1 January 1970: the day number claims are stamped with.
  static int64_t Today();
  // The day of the table the next claim pays.
  static int NextDayIndex();
  // At most one claim a calendar day: today must be later than the last claim's day. A clock
  // set back before that day waits until it passes it again.
  static bool CanClaimToday();
  // The cell of this day may be claimed now.
  static bool IsClaimable(int dayIndex);
  // A completed streak starts again on a later day than its last claim.
  static void ResetCompletedStreak();
  // The claim's mark on the streak: one more day claimed, stamped today.
  static void AdvanceStreak();
};
