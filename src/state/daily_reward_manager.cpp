#include "state/daily_reward_manager.h"

#include "foundation/core/time_utils.h"
#include "state/game_base.h"

void DailyRewardManager::Start() { ResetCompletedStreak(); }

const ::DailyRewardConfig& DailyRewardManager::GetDailyRewardConfig() {
  if (!DailyRewardConfig)
    DailyRewardConfig = std::make_shared<const ::DailyRewardConfig>(::DailyRewardConfig::Load());
  return *DailyRewardConfig;
}

int64_t DailyRewardManager::Today() { return Quillary::Utils::TimeUtils::CurrentDays(); }

int DailyRewardManager::NextDayIndex() { return GameBase::TotalClaimedDays() + 1; }

bool DailyRewardManager::CanClaimToday() { return Today() > GameBase::ClaimedDay(); }

bool DailyRewardManager::IsClaimable(int dayIndex) {
  return dayIndex == NextDayIndex() && CanClaimToday();
}

void DailyRewardManager::ResetCompletedStreak() {
  if (GameBase::TotalClaimedDays() >= kStreakDays && CanClaimToday())
    GameBase::SetTotalClaimedDays(0);
}

void DailyRewardManager::AdvanceStreak() {
  GameBase::SetTotalClaimedDays(GameBase::TotalClaimedDays() + 1);
  GameBase::SetClaimedDay(static_cast<int>(Today()));
}
