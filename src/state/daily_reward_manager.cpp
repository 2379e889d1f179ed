/*
 * Applies the streak's rules to the values GameBase stores. A claim must test CanClaimToday before
 * AdvanceStreak, whose stamp makes that test false for the rest of the day.
 */
#include "state/daily_reward_manager.h"

#include "foundation/core/time_utils.h"
#include "state/game_base.h"

#include <algorithm>

void DailyRewardManager::Start() { ResetCompletedStreak(); }

const ::DailyRewardConfig& DailyRewardManager::GetDailyRewardConfig() {
  if (!DailyRewardConfig)
    DailyRewardConfig = std::make_shared<const ::DailyRewardConfig>(::DailyRewardConfig::Load());
  return *DailyRewardConfig;
}

int64_t DailyRewardManager::Today() { return Quillary::Utils::TimeUtils::CurrentDays(); }

namespace {
// A stored streak outside a week (a tampered save) counts from the week's nearer end, so the
// next day's index cannot overflow.
int ClaimedDays() {
  return std::clamp(GameBase::TotalClaimedDays(), 0, DailyRewardManager::kStreakDays);
}
}  // namespace

// After seven claims this gives 8, a day outside the week, until the streak is reset.
int DailyRewardManager::NextDayIndex() { return ClaimedDays() + 1; }

bool DailyRewardManager::CanClaimToday() { return Today() > GameBase::ClaimedDay(); }

bool DailyRewardManager::IsClaimable(int dayIndex) {
  return dayIndex == NextDayIndex() && CanClaimToday();
}

void DailyRewardManager::ResetCompletedStreak() {
  // Without the second test, the count would fall to 0 on the very day of the seventh claim.
  if (GameBase::TotalClaimedDays() >= kStreakDays && CanClaimToday())
    GameBase::SetTotalClaimedDays(0);
}

void DailyRewardManager::AdvanceStreak() {
  // Starting from the clamped count, a stored -3 becomes 1.
  GameBase::SetTotalClaimedDays(ClaimedDays() + 1);
  GameBase::SetClaimedDay(static_cast<int>(Today()));
}
