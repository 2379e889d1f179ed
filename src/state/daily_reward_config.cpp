/*
 * Turns the daily table's file into entries and answers questions about them. Loading walks the
 * "days" array and builds each entry through the two readers above, so an unknown type stops the
 * whole load; lookups and the picture list then work on the finished vector.
 */
#include "state/daily_reward_config.h"

#include "engine/assets/data_node.h"
#include "engine/core/errors.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, DailyRewardType>, 2> kTypeNames{{
    {"GetCoin", DailyRewardType::GetCoin},
    {"GetSkin", DailyRewardType::GetSkin},
}};

DailyRewardType ReadType(const engine::DataNode& type) {
  for (const auto& [name, value] : kTypeNames) {
    // The match is exact, case included: "getcoin" falls through to the throw.
    if (type.String() == name) return value;
  }
  throw engine::AssetError(type.Source(), type.Path(), "expected GetCoin or GetSkin");
}

engine::Sprite ReadPicture(const engine::DataNode& entry, std::string_view field) {
  // A left-out picture becomes an empty sprite, which Files() skips.
  if (!entry.Has(field)) return {};
  const engine::DataNode picture = entry[field];
  const engine::DataNode size = picture["size"];
  return {picture.String("path"), {size[0].Float(), size[1].Float()}, {0, 0, 0, 0}};
}

}  // namespace

DailyData DailyData::FromData(const engine::DataNode& entry) {
  DailyData day;
  day.DayIndex = entry.Int("dayIndex");
  day.DailyRewardType = ReadType(entry["type"]);
  day.MoneyValue = entry.Int("moneyValue");
  day.CoinIcon = ReadPicture(entry, "coinIcon");
  day.ImageSkin = ReadPicture(entry, "imageSkin");
  return day;
}

DailyRewardConfig DailyRewardConfig::Load(std::string_view relative) {
  return FromData(engine::DataNode::Load(relative));
}

DailyRewardConfig DailyRewardConfig::FromData(const engine::DataNode& root) {
  DailyRewardConfig config;
  // File order is kept, and it decides which of two entries with the same day the lookup finds.
  for (const engine::DataNode& entry : root["days"].Array())
    config.DailyDatas.push_back(DailyData::FromData(entry));
  return config;
}

const DailyData* DailyRewardConfig::GetDailyDataByDayIndex(int dayIndex) const {
  const auto found = std::find_if(DailyDatas.begin(), DailyDatas.end(),
                                  [dayIndex](const auto& day) { return day.DayIndex == dayIndex; });
  // The pointer leads into DailyDatas, so it holds only while this config lives and the vector is
  // unchanged.
  return found == DailyDatas.end() ? nullptr : &*found;
}

std::vector<std::string> DailyRewardConfig::Files() const {
  // The set drops repeated paths and sorts the rest, so the result is in path order, not day
  // order.
  std::set<std::string> files;
  for (const DailyData& day : DailyDatas) {
    for (const engine::Sprite* picture : {&day.CoinIcon, &day.ImageSkin}) {
      if (!picture->Empty()) files.insert(picture->path);
    }
  }
  return {files.begin(), files.end()};
}
