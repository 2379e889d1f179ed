/*
 * Checks SkinConfig against a small catalogue built in SetUp and against catalogues read from
 * JSON. Unlock states, coins and the chest position live in the current preference store, not in
 * the SkinConfig, so a test fills the store first and then asks. The last test reads the shipped
 * catalogue from the assets folder.
 */
#include "state/skin_config.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/data_node.h"
#include "engine/core/errors.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

SkinData Skin(int id, SkinType type, int coin) {
  SkinData skin;
  skin.Id = id;
  skin.SkinType = type;
  skin.Coin = coin;
  return skin;
}

class SkinConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store->MakeCurrent();
    skins.skinDefault = 0;
    // Ids have gaps (position 2 holds Id 3) and coin prices are out of order (500, 300, 900), so
    // mixing up position and Id, or taking the first skin for the cheapest, changes an answer.
    skins.SkinDatas = {
        Skin(0, SkinType::None, 0),     Skin(1, SkinType::Daily, 0),  Skin(3, SkinType::Coin, 500),
        Skin(5, SkinType::Coin, 300),   Skin(8, SkinType::Coin, 900), Skin(9, SkinType::Ads, 100),
        Skin(10, SkinType::Daily, 200),
    };
    skins.MaleSkinDatas = {Skin(201, SkinType::None, 0)};
  }
  // Writes the keys directly, so the queries are tested without SetIsUnlocked.
  void Unlock(std::initializer_list<int> ids) {
    for (const int id : ids) store->SetInt(SkinData::UnlockKey(id), 1);
  }

  engine::World world;
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  SkinConfig skins;
};

// Each query as a number: a truth as 0 or 1, an entry as its Id (-1 for none).
int IdOf(const SkinData* skin) { return skin ? skin->Id : -1; }

TEST_F(SkinConfigTest, QueriesAnswerFromTheUnlockStates) {
  struct Case {
    const char* what;
    std::initializer_list<int> unlocked;
    int coins;
    int chest;
    std::function<int(const SkinConfig&)> query;
    int answer;
  };
  // Looks for the first locked coin skin past the stored chest Id, then starts again from the
  // front: from 5 it finds 8, from 8 nothing follows and it finds 3. 0 means none is left.
  const auto can_buy = [](const SkinConfig& s) { return s.GetIdCanBuyByCash(); };
  // Only positions 2 and up count, and a price equal to the coins is affordable. With 99 coins the
  // cheapest of them, Id 9 at 100, is just out of reach.
  const auto noti = [](const SkinConfig& s) { return int{s.HasNoti()}; };
  const auto daily = [](const SkinConfig& s) { return s.GetIdDailyReward(); };
  const auto gift = [](const SkinConfig& s) { return IdOf(s.GetGiftSkin()); };
  // Asks only whether a coin skin is locked, not whether it can be paid for: Id 8 costs 900 and
  // the case with 0 coins still answers 1.
  const auto cash = [](const SkinConfig& s) { return int{s.HasCashSkinCanBuy()}; };
  const auto unlocked = [](const SkinConfig& s) { return s.TotalSkinUnlocked(); };
  // True while a skin at position 2 or later is still locked; the last case answers 0 although Ids
  // 0 and 1 are locked.
  const auto locked_left = [](const SkinConfig& s) { return int{s.SkinUnlock()}; };
  const Case cases[] = {
      {"chest past 5 offers 8", {}, 0, 5, can_buy, 8},
      {"chest past the last wraps to 3", {}, 0, 8, can_buy, 3},
      {"chest skips unlocked skins", {3, 8}, 0, 0, can_buy, 5},
      {"chest with no coin skin left", {3, 5, 8}, 0, 5, can_buy, 0},
      {"badge ignores positions 0 and 1", {3, 5, 8, 9, 10}, 50, 0, noti, 0},
      {"badge counts an affordable ads skin", {3, 5, 8, 10}, 100, 0, noti, 1},
      {"badge counts an affordable daily skin", {3, 5, 8, 9}, 200, 0, noti, 1},
      {"badge wants enough coins", {}, 99, 0, noti, 0},
      {"daily gives the first locked daily skin", {1}, 0, 0, daily, 10},
      {"daily with every daily skin taken", {1, 10}, 0, 0, daily, 0},
      {"gift is the cheapest locked coin skin", {}, 0, 0, gift, 5},
      {"gift passes over an unlocked one", {5}, 0, 0, gift, 3},
      {"no gift once every coin skin is owned", {3, 5, 8}, 0, 0, gift, -1},
      {"some coin skin to buy", {3, 5}, 0, 0, cash, 1},
      {"no coin skin to buy", {3, 5, 8}, 0, 0, cash, 0},
      {"unlocked count", {0, 5, 201}, 0, 0, unlocked, 2},
      {"locked past position 1", {3, 5, 8, 9}, 0, 0, locked_left, 1},
      {"all past position 1 owned", {3, 5, 8, 9, 10}, 0, 0, locked_left, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets an empty store, because a query may itself write the chest position. The
    // assignment destroys the old store, so the new one must be made current before anything is
    // set.
    store = engine::PrefStore::InMemory();
    store->MakeCurrent();
    Unlock(c.unlocked);
    GameBase::SetTotalCoin(c.coins);
    GameBase::SetCurrentSkinIdChest(c.chest);
    EXPECT_EQ(c.query(skins), c.answer);
  }
}

TEST_F(SkinConfigTest, TheChestStoresZeroWhenItWrapsRound) {
  // This const query has a side effect: when nothing follows 8 it stores 0, not the Id 3 that it
  // returns.
  GameBase::SetCurrentSkinIdChest(8);
  EXPECT_EQ(skins.GetIdCanBuyByCash(), 3);
  EXPECT_EQ(GameBase::CurrentSkinIdChest(), 0);
}

TEST_F(SkinConfigTest, UnlockStatesLiveUnderTheirKey) {
  store->SetInt("Skin10", 2);
  EXPECT_TRUE(skins.GetSkinData(10)->IsUnlocked()) << "any value above 0 counts";
  skins.GetSkinData(3)->SetIsUnlocked(true);
  EXPECT_EQ(store->GetInt("Skin3", 0), 1);
  skins.GetSkinData(3)->SetIsUnlocked(false);
  // Locking writes a 0 rather than removing the key; the default of -1 tells the two apart.
  EXPECT_EQ(store->GetInt("Skin3", -1), 0);

  skins.UnlockAllSkins();
  EXPECT_EQ(skins.TotalSkinUnlocked(), static_cast<int>(skins.SkinDatas.size()));
  EXPECT_FALSE(skins.GetMaleSkinData(201)->IsUnlocked()) << "the boy's skins are left alone";
}

TEST_F(SkinConfigTest, LookUpsTakeTheFirstEntryWithTheId) {
  skins.SkinDatas.push_back(Skin(3, SkinType::Ads, 1));
  EXPECT_EQ(skins.GetSkinData(3)->SkinType, SkinType::Coin);
  EXPECT_EQ(skins.GetSkinData(4), nullptr);
  EXPECT_EQ(skins.GetMaleSkinData(0), nullptr);
  EXPECT_EQ(skins.SkinDefault()->Id, 0);
  skins.skinDefault = 42;
  EXPECT_EQ(skins.SkinDefault(), nullptr);
  skins.Reset();  // no default entry: nothing to unlock
  EXPECT_TRUE(store->Keys().empty());

  const auto daily = skins.SkinsDailyReward();
  ASSERT_EQ(daily.size(), 2u);
  EXPECT_EQ(daily[1]->Id, 10);
}

TEST_F(SkinConfigTest, ReadsACatalogueAndNamesABadField) {
  const auto read = engine::DataNode::Parse(
      R"({"skinDefault": 0, "girl": [{"id": 0}, {"id": 4, "type": "Ads", "coin": 600,
          "texture": "girl_04"}], "boy": [{"id": 201}]})",
      "data/skins.json");
  const SkinConfig catalogue = SkinConfig::FromData(read);
  ASSERT_EQ(catalogue.SkinDatas.size(), 2u);
  EXPECT_EQ(catalogue.SkinDatas[1].SkinType, SkinType::Ads);
  EXPECT_EQ(catalogue.SkinDatas[1].Coin, 600);
  EXPECT_EQ(catalogue.SkinDatas[1].texture, "girl_04");
  EXPECT_EQ(catalogue.SkinDatas[0].SkinType, SkinType::None);
  EXPECT_EQ(catalogue.MaleSkinDatas[0].Id, 201);

  const auto bad = engine::DataNode::Parse(
      R"({"skinDefault": 0, "girl": [{"id": 0}, {"id": 1, "type": "Gems"}]})", "data/skins.json");
  try {
    SkinConfig::FromData(bad);
    ADD_FAILURE();
  } catch (const engine::AssetError& error) {
    // The error gives the path to the field, with entries counted from 0.
    EXPECT_EQ(error.Field(), "girl[1].type");
  }
}

TEST(ShippedSkinsTest, TheCatalogueLoadsAndItsDefaultIsInIt) {
  const auto saved = engine::AssetRoot();
  // The asset root is shared by the whole process, so it is put back after loading. The path
  // starts from this source file's folder and goes two levels up, whatever the working directory
  // when __FILE__ is absolute.
  engine::SetAssetRoot(std::filesystem::path(__FILE__).parent_path() / "../../assets");
  const SkinConfig shipped = SkinConfig::Load();
  engine::SetAssetRoot(saved);

  ASSERT_NE(shipped.SkinDefault(), nullptr);
  EXPECT_NE(shipped.GetMaleSkinData(201), nullptr);
  std::set<int> ids;
  for (const SkinData& skin : shipped.SkinDatas) {
    // Look-ups take the first match, so a second skin with the same Id could not be reached by it.
    EXPECT_TRUE(ids.insert(skin.Id).second) << "two skins with Id " << skin.Id;
  }
}

}  // namespace
