// The catalogue of the characters' looks: the girl's skins in catalogue order, her default skin,
// and the boy's skins, read from a data file. It answers the screens' questions: the default
// skin, the skin the win chest offers, the skin of the daily reward, and whether any skin is
// affordable. The entries never change at run time; unlock states are in the preference store,
// which is why the queries that unlock are const too.
#pragma once

#include "state/skin_data.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class DataNode;
}

class SkinConfig {
 public:
  static constexpr std::string_view kDataFile = "data/skins.json";

  std::vector<SkinData> SkinDatas;  // the girl's skins; every query below works on them
  int skinDefault = 0;              // Id of the girl's default skin
  std::vector<SkinData> MaleSkinDatas;

  // A catalogue file of the assets folder: {"skinDefault": id, "girl": [...], "boy": [...]}.
  static SkinConfig Load(std::string_view relative = kDataFile);
  static SkinConfig FromData(const engine::DataNode& root);

  // Look-ups take the first entry with the Id; null when there is none.
  const SkinData* SkinDefault() const;
  const SkinData* GetSkinData(int key) const;
  const SkinData* GetMaleSkinData(int key) const;

  // Some skin is locked and sold for coins.
  bool HasCashSkinCanBuy() const;
  // The win chest's offer: the first locked coin skin past the one offered last
  // (CurrentSkinIdChest), wrapping round to the start once; 0 when there is none.
  int GetIdCanBuyByCash() const;
  // The first locked daily skin, or 0.
  int GetIdDailyReward() const;
  // Some skin from list position 2 on is locked and costs no more than the balance, whatever
  // its type: the badge of the home screen.
  bool HasNoti() const;
  // Every picture and texture the skins name, once each, for a scene to read ahead.
  std::vector<std::string> Files() const;
  // Unlocks every girl's skin; the boy's stay as they are.
  void UnlockAllSkins() const;
  // The locked coin skins, in catalogue order.
  std::vector<const SkinData*> SkinsCoin() const;
  // The cheapest locked coin skin (the first of equal prices), or null.
  const SkinData* GetGiftSkin() const;
  std::vector<const SkinData*> SkinsDailyReward() const;
  int TotalSkinUnlocked() const;
  // Some skin from list position 2 on is locked.
  bool SkinUnlock() const;
  // Unlocks the default skin.
  void Reset() const;

 private:
  // The first two positions (the default and the first gift) never count for the badge.
  static constexpr size_t kFirstCountedPosition = 2;

  std::optional<int> FirstLockedCoinSkinAfter(int id) const;
};
