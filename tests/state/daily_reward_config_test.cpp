// The daily reward's table: the authored one pays every day of the streak with pictures its
// cells can size, and a table file is read entry by entry.
#include "state/daily_reward_config.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/data_node.h"
#include "engine/core/errors.h"
#include "state/daily_reward_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

bool Sized(const engine::Sprite& picture) {
  return !picture.Empty() && picture.size.x > 0 && picture.size.y > 0 &&
         std::filesystem::exists(engine::AssetPath(picture.path));
}

TEST(DailyRewardConfig, TheAuthoredTablePaysEveryDayAndEndsWithTheSkin) {
  const DailyRewardConfig table = DailyRewardConfig::Load();
  for (int day = 1; day <= DailyRewardManager::kStreakDays; ++day) {
    SCOPED_TRACE(day);
    const DailyData* entry = table.GetDailyDataByDayIndex(day);
    ASSERT_NE(entry, nullptr);
    EXPECT_GT(entry->MoneyValue, 0) << "a skin day pays coins once the skin is taken";
    // A cell sizes the skin day's picture by the picture itself: a size of zero hides it.
    EXPECT_TRUE(Sized(entry->CoinIcon)) << entry->CoinIcon.path;
    const bool last = day == DailyRewardManager::kStreakDays;
    EXPECT_EQ(entry->DailyRewardType, last ? DailyRewardType::GetSkin : DailyRewardType::GetCoin);
    if (last) {
      EXPECT_TRUE(Sized(entry->ImageSkin)) << entry->ImageSkin.path;
    }
  }
  EXPECT_EQ(table.GetDailyDataByDayIndex(DailyRewardManager::kStreakDays + 1), nullptr);
}

TEST(DailyRewardConfig, ReadsEachEntryAndNamesABadOne) {
  const DailyRewardConfig table = DailyRewardConfig::FromData(engine::DataNode::Parse(
      R"({"days": [{"dayIndex": 2, "type": "GetCoin", "moneyValue": 30,
                     "coinIcon": {"path": "ui/icon_coin.svg", "size": [120, 100]}},
                    {"dayIndex": 2, "type": "GetSkin", "moneyValue": 99}]})",
      "table"));
  const DailyData* day = table.GetDailyDataByDayIndex(2);
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->MoneyValue, 30) << "the first entry of the day";
  EXPECT_EQ(day->CoinIcon, (engine::Sprite{"ui/icon_coin.svg", {120, 100}, {0, 0, 0, 0}}));
  EXPECT_TRUE(day->ImageSkin.Empty());
  EXPECT_EQ(table.GetDailyDataByDayIndex(1), nullptr);

  try {
    DailyRewardConfig::FromData(engine::DataNode::Parse(
        R"({"days": [{"dayIndex": 1, "type": "Coins", "moneyValue": 1}]})", "table"));
    ADD_FAILURE() << "an unknown type is read";
  } catch (const engine::AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("days[0].type"), std::string::npos) << error.what();
  }
}

}  // namespace
