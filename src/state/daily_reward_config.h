// The daily reward's table: one entry a day of the seven-day streak, read from a data file.
// The daily screen looks up each of its cells and the day to claim by the day's index.
#pragma once

#include "state/daily_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataNode;
}

class DailyRewardConfig {
 public:
  static constexpr std::string_view kDataFile = "data/daily_rewards.json";

  std::vector<DailyData> DailyDatas;

  // A table file of the assets folder: {"days": [entries]}.
  static DailyRewardConfig Load(std::string_view relative = kDataFile);
  static DailyRewardConfig FromData(const engine::DataNode& root);

  // The first entry of the day, or null.
  const DailyData* GetDailyDataByDayIndex(int dayIndex) const;
  // Every picture the table names, once each, for a scene to read ahead.
  std::vector<std::string> Files() const;
};
