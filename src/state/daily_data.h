// One day of the daily reward's seven-day table: which day of the streak it pays, whether it
// pays coins or the daily skin, the coin amount and the two pictures its cell shows.
#pragma once

#include "engine/assets/sprite.h"

#include <cstdint>

namespace engine {
class DataNode;
}

// What a day pays. A skin day pays coins once the daily skin has been taken.
enum class DailyRewardType : int32_t { GetCoin = 0, GetSkin = 1 };

struct DailyData {
  int DayIndex = 0;  // the day of the streak, 1 to 7
  ::DailyRewardType DailyRewardType = ::DailyRewardType::GetCoin;
  int MoneyValue = 0;  // five times as much with the claim after an ad
  // Pictures with their natural sizes in canvas units: the coins, and the skin not yet taken.
  engine::Sprite CoinIcon;
  engine::Sprite ImageSkin;

  // One entry of the table file: dayIndex, type ("GetCoin" or "GetSkin"), moneyValue, and
  // coinIcon and imageSkin as {"path": ..., "size": [w, h]}.
  static DailyData FromData(const engine::DataNode& entry);
};
