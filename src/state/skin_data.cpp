/*
 * Builds catalogue entries from data nodes and keeps each skin's unlock flag in the preference
 * store instead of the struct. Reading and writing the flag share one key made from Id, so Id must
 * be set first, and two skins with the same Id would share one flag.
 */
#include "state/skin_data.h"

#include "engine/assets/data_node.h"
#include "engine/core/errors.h"
#include "engine/storage/pref_store.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, SkinType>, 4> kTypeNames{{
    {"None", SkinType::None},
    {"Coin", SkinType::Coin},
    {"Ads", SkinType::Ads},
    {"Daily", SkinType::Daily},
}};

SkinType ReadType(const engine::DataNode& entry) {
  // A missing type means None, but one that is present must match a table name exactly, case
  // included: "coin" throws.
  if (!entry.Has("type")) return SkinType::None;
  const engine::DataNode type = entry["type"];
  for (const auto& [name, value] : kTypeNames) {
    if (type.String() == name) return value;
  }
  throw engine::AssetError(type.Source(), type.Path(), "expected None, Coin, Ads or Daily");
}

}  // namespace

std::string SkinData::UnlockKey(int id) { return fmt::format(fmt::runtime(kUnlockKey), id); }

bool SkinData::IsUnlocked() const {
  // A skin never written to the store reads as 0 and so starts locked.
  return engine::PrefStore::Current().GetInt(UnlockKey(Id), 0) > 0;
}

void SkinData::SetIsUnlocked(bool value) const {
  engine::PrefStore::Current().SetInt(UnlockKey(Id), value ? 1 : 0);
}

SkinData SkinData::FromData(const engine::DataNode& entry) {
  SkinData skin;
  skin.Id = entry.Int("id");
  skin.SkinType = ReadType(entry);
  skin.Coin = entry.Int("coin", 0);
  skin.DayDaily = entry.Int("dayDaily", 0);
  skin.icon = entry.String("icon", "");
  skin.image = entry.String("image", "");
  skin.mat = entry.String("mat", "");
  skin.matHot = entry.String("matHot", "");
  skin.matIceCream = entry.String("matIceCream", "");
  skin.texture = entry.String("texture", "");
  skin.textureHot = entry.String("textureHot", "");
  skin.textureIceCream = entry.String("textureIceCream", "");
  return skin;
}
