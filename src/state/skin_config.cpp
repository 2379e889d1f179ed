/*
 * Answers questions about the skin catalogue by scanning its lists from the front, so list order
 * decides between several matches. Type and price come from the loaded entries, while the unlock
 * state is asked anew on each call, so answers can change though the lists do not. Returned
 * pointers lead into this object's own vectors and hold only while it lives and the vectors are
 * not altered. GetIdCanBuyByCash also depends on a position kept in the preference store.
 */
#include "state/skin_config.h"

#include "engine/assets/data_node.h"
#include "state/game_base.h"

#include <algorithm>
#include <set>

namespace {

const SkinData* FindById(const std::vector<SkinData>& skins, int id) {
  const auto found = std::find_if(skins.begin(), skins.end(),
                                  [id](const SkinData& skin) { return skin.Id == id; });
  return found == skins.end() ? nullptr : &*found;
}

bool IsLockedOfType(const SkinData& skin, SkinType type) {
  return skin.SkinType == type && !skin.IsUnlocked();
}

// An absent field gives an empty list, so a catalogue may leave out "girl" or "boy".
std::vector<SkinData> ReadList(const engine::DataNode& root, std::string_view field) {
  std::vector<SkinData> skins;
  if (!root.Has(field)) return skins;
  for (const engine::DataNode& entry : root[field].Array())
    skins.push_back(SkinData::FromData(entry));
  return skins;
}

}  // namespace

SkinConfig SkinConfig::Load(std::string_view relative) {
  return FromData(engine::DataNode::Load(relative));
}

SkinConfig SkinConfig::FromData(const engine::DataNode& root) {
  SkinConfig config;
  config.SkinDatas = ReadList(root, "girl");
  config.skinDefault = root.Int("skinDefault");
  config.MaleSkinDatas = ReadList(root, "boy");
  return config;
}

const SkinData* SkinConfig::SkinDefault() const { return FindById(SkinDatas, skinDefault); }
const SkinData* SkinConfig::GetSkinData(int key) const { return FindById(SkinDatas, key); }
const SkinData* SkinConfig::GetMaleSkinData(int key) const { return FindById(MaleSkinDatas, key); }

bool SkinConfig::HasCashSkinCanBuy() const {
  return std::any_of(SkinDatas.begin(), SkinDatas.end(),
                     [](const SkinData& skin) { return IsLockedOfType(skin, SkinType::Coin); });
}

// Gives the first match in list order, not the smallest id: with locked coin skins listed as 5, 3,
// the call after 2 gives 5.
std::optional<int> SkinConfig::FirstLockedCoinSkinAfter(int id) const {
  for (const SkinData& skin : SkinDatas) {
    if (IsLockedOfType(skin, SkinType::Coin) && skin.Id > id) return skin.Id;
  }
  return std::nullopt;
}

// The offered id is not stored here, so repeated calls give the same skin until CurrentSkinIdChest
// or an unlock state changes. With locked coin skins 4 and 7 and 7 stored, nothing lies above 7,
// so 0 is stored and 4 returned.
int SkinConfig::GetIdCanBuyByCash() const {
  if (const auto next = FirstLockedCoinSkinAfter(GameBase::CurrentSkinIdChest())) return *next;
  // Past the last coin skin: start again from the top of the list.
  GameBase::SetCurrentSkinIdChest(0);
  return FirstLockedCoinSkinAfter(0).value_or(0);
}

int SkinConfig::GetIdDailyReward() const {
  for (const SkinData& skin : SkinDatas) {
    if (IsLockedOfType(skin, SkinType::Daily)) return skin.Id;
  }
  return 0;
}

bool SkinConfig::HasNoti() const {
  const int balance = GameBase::TotalCoin();
  for (size_t i = kFirstCountedPosition; i < SkinDatas.size(); ++i) {
    if (!SkinDatas[i].IsUnlocked() && SkinDatas[i].Coin <= balance) return true;
  }
  return false;
}

void SkinConfig::UnlockAllSkins() const {
  for (const SkinData& skin : SkinDatas) skin.SetIsUnlocked(true);
}

std::vector<const SkinData*> SkinConfig::SkinsCoin() const {
  std::vector<const SkinData*> skins;
  for (const SkinData& skin : SkinDatas) {
    if (IsLockedOfType(skin, SkinType::Coin)) skins.push_back(&skin);
  }
  return skins;
}

// The pointers in the local list lead into SkinDatas, so the result outlives that list.
const SkinData* SkinConfig::GetGiftSkin() const {
  const std::vector<const SkinData*> skins = SkinsCoin();
  const auto cheapest =
      std::min_element(skins.begin(), skins.end(),
                       [](const SkinData* a, const SkinData* b) { return a->Coin < b->Coin; });
  return cheapest == skins.end() ? nullptr : *cheapest;
}

// Takes unlocked daily skins too, unlike GetIdDailyReward.
std::vector<const SkinData*> SkinConfig::SkinsDailyReward() const {
  std::vector<const SkinData*> skins;
  for (const SkinData& skin : SkinDatas) {
    if (skin.SkinType == SkinType::Daily) skins.push_back(&skin);
  }
  return skins;
}

// Counts from the first position, unlike HasNoti and SkinUnlock, which begin at position 2.
int SkinConfig::TotalSkinUnlocked() const {
  return static_cast<int>(std::count_if(SkinDatas.begin(), SkinDatas.end(),
                                        [](const SkinData& skin) { return skin.IsUnlocked(); }));
}

bool SkinConfig::SkinUnlock() const {
  for (size_t i = kFirstCountedPosition; i < SkinDatas.size(); ++i) {
    if (!SkinDatas[i].IsUnlocked()) return true;
  }
  return false;
}

// Locks nothing again: the other skins keep their state, and a skinDefault that matches no entry
// changes nothing.
void SkinConfig::Reset() const {
  if (const SkinData* skin = SkinDefault()) skin->SetIsUnlocked(true);
}

std::vector<std::string> SkinConfig::Files() const {
  // The set drops names shared between skins and leaves the result in sorted order, not catalogue
  // order.
  std::set<std::string> files;
  for (const auto* list : {&SkinDatas, &MaleSkinDatas}) {
    for (const SkinData& skin : *list) {
      for (const std::string* file :
           {&skin.icon, &skin.image, &skin.texture, &skin.textureHot, &skin.textureIceCream}) {
        if (!file->empty()) files.insert(*file);
      }
    }
  }
  return {files.begin(), files.end()};
}
