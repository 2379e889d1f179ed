// The room decoration model: the stored text, byte for byte; saving and loading, also of texts
// that are broken or of another shape; and the draw of the item offered for a rewarded ad.
#include "screens/rooms/room_decor_config.h"

#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Two items of three levels a room; the bedroom was authored with its second item's first level
// bought and on show, so that its authored progress differs from a blank one.
RoomDecorConfig Catalogue(int items = 2, int levels = 3) {
  RoomDecorConfig config;
  for (TypeRoom room : {TypeRoom::LivingRoom, TypeRoom::BedRoom, TypeRoom::KitChen}) {
    for (int i = 0; i < items; ++i) {
      ItemRoom& item = config.RoomOf(room).listItemRooms.emplace_back();
      item.idItem = i;
      // Level ids start at 1 while item ids start at 0, so the level at index 0 has id 1. The last
      // field rises with the level: 100, 200 and 300 for three levels.
      for (int j = 1; j <= levels; ++j) item.listLevelItem.push_back({j, {}, {}, 100 * j});
    }
  }
  // Taken after the loops, since a later push_back could move the levels and leave the reference
  // dangling. It needs at least two items and one level. With the defaults the bedroom reads
  // "------ sb----".
  LevelItem& authored = config.bedRoom.listItemRooms[1].listLevelItem[0];
  authored.status = authored.bought = true;
  return config;
}

// Gives a test an empty in-memory store of its own, so nothing saved by one test or table case
// reaches the next. Build it before any GameBase call. The constructor body runs after the members
// are initialised, so the store exists by the time it is made current.
struct Stage {
  Stage() { store->MakeCurrent(); }
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  engine::World world;
};

// A room's flags, level by level, as "sb" (status, bought) pairs: "--" neither, "-b" bought, "sb"
// on show.
std::string Flags(const Room& room) {
  std::string flags;
  for (const ItemRoom& item : room.listItemRooms) {
    // The space goes between items, not after the last one. Two items of three levels give six
    // characters, a space and six more.
    if (!flags.empty()) flags += ' ';
    for (const LevelItem& level : item.listLevelItem) {
      flags += level.status ? 's' : '-';
      flags += level.bought ? 'b' : '-';
    }
  }
  return flags;
}

// Puts one level of the item on show and keeps the earlier ones bought: buying index 0 and then 1
// turns "------" into "-bsb--". An item or level out of range throws.
void Buy(Room& room, size_t item, size_t level) {
  auto& levels = room.listItemRooms.at(item).listLevelItem;
  for (LevelItem& each : levels) each.status = false;
  levels.at(level).status = levels.at(level).bought = true;
}

TEST(RoomDecorConfig, StoresARoomAsCompactTextStatusBeforeBought) {
  Stage stage;
  RoomDecorConfig& config = RoomDecorConfig::Use(Catalogue());
  Buy(config.livingRoom, 0, 0);
  Buy(config.livingRoom, 0, 1);
  // Taken before the save, so the comparison below also shows that saving leaves the bedroom's
  // record as it was.
  const std::string bedroom_before = RoomDecorConfig::ToJson(config.BedrRoomData);
  config.SaveData();

  EXPECT_EQ(GameBase::DataLvRoom(),
            R"({"ListItemRoomsDatas":[{"ListLevelItemRoomDatas":[)"
            R"({"status":false,"bought":true},{"status":true,"bought":true},)"
            R"({"status":false,"bought":false}]},{"ListLevelItemRoomDatas":[)"
            R"({"status":false,"bought":false},{"status":false,"bought":false},)"
            R"({"status":false,"bought":false}]}]})");
  // The rooms not being decorated are written too, as authored, on the first purchase.
  EXPECT_EQ(GameBase::DataBedRoom(), bedroom_before);
  EXPECT_EQ(GameBase::DataKitChen(), RoomDecorConfig::ToJson(config.kitChenRoomData));
  // A record without items still writes its key with an empty list, not an empty text.
  EXPECT_EQ(RoomDecorConfig::ToJson(RoomData{}), R"({"ListItemRoomsDatas":[]})");
}

TEST(RoomDecorConfig, WhatIsSavedLoadsBackIntoAFreshCatalogue) {
  Stage stage;
  GameBase::SetCurrentRoom(2);
  RoomDecorConfig& saved = RoomDecorConfig::Use(Catalogue());
  Buy(saved.kitChen, 1, 2);
  saved.SaveData();
  // The flags and the record are copies, because a second catalogue is put in use below and the
  // results must be compared with the state at saving.
  const std::string kitchen = Flags(saved.kitChen);
  const RoomData record = saved.kitChenRoomData;

  RoomDecorConfig& loaded = RoomDecorConfig::Use(Catalogue());
  loaded.LoadData();
  EXPECT_EQ(Flags(loaded.kitChen), kitchen);
  EXPECT_EQ(Flags(loaded.kitChen), "------ ----sb");
  EXPECT_EQ(Flags(loaded.bedRoom), "------ sb----");
  EXPECT_EQ(loaded.kitChenRoomData, record);
}

TEST(RoomDecorConfig, LoadingKeepsWhatItCanOfTextsThatAreBrokenOrOfAnotherShape) {
  const std::string living = R"({"ListItemRoomsDatas":[{"ListLevelItemRoomDatas":[)"
                             R"({"status":true,"bought":true}]}]})";
  struct Case {
    const char* what;
    int current_room;
    // An empty map leaves the store untouched; otherwise all three rooms get a text.
    std::map<int, std::string> texts;  // by room; the others stay empty
    std::string living, bedroom;       // the flags afterwards
    bool warned;
  };
  // In the second case the bedroom's text would give "sb---- sb----" if it were read, so the
  // expected "------ sb----" shows that an empty text for the current room stops the loading of
  // the others too. In the longer text the fourth level and third item are dropped, and the second
  // item, stored with no levels, keeps its authored "sb----".
  const Case cases[] = {
      {"nothing stored", 0, {}, "------ ------", "------ sb----", false},
      {"the current room has no text",
       0,
       {{0, ""}, {1, living}},
       "------ ------",
       "------ sb----",
       false},
      {"a room that cannot be read starts as authored, the others load",
       0,
       {{0, living}, {1, R"({"ListItemRoomsDatas":[{"ListLev)"}},
       "sb---- ------",
       "------ sb----",
       true},
      {"a level of another form counts as unreadable",
       0,
       {{0, living},
        {1, R"({"ListItemRoomsDatas":[{"ListLevelItemRoomDatas":[{"status":1,"bought":true}]}]})"}},
       "sb---- ------",
       "------ sb----",
       true},
      {"a shorter text keeps its entries, the rest is authored",
       1,
       {{0, living},
        {1, R"({"ListItemRoomsDatas":[{"ListLevelItemRoomDatas":[)"
            R"({"status":false,"bought":true},{"status":true,"bought":true}]}]})"}},
       "sb---- ------",
       "-bsb-- sb----",
       false},
      {"a longer text keeps the entries the catalogue has",
       1,
       {{0, living},
        {1, R"({"ListItemRoomsDatas":[{"ListLevelItemRoomDatas":[{"status":false,"bought":false},)"
            R"({"status":false,"bought":false},{"status":true,"bought":true},)"
            R"({"status":true,"bought":true}]},{"ListLevelItemRoomDatas":[]},)"
            R"({"ListLevelItemRoomDatas":[{"status":true,"bought":true}]}]})"}},
       "sb---- ------",
       "----sb sb----",
       false},
      {"a current room past the three reads as the living room",
       7,
       {{0, living}},
       "sb---- ------",
       "------ sb----",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage stage;
    GameBase::SetCurrentRoom(c.current_room);
    // The rooms a case does not name hold a readable text of no items, which loads as authored.
    const auto text = [&c](int room) {
      return c.texts.contains(room) ? c.texts.at(room) : R"({"ListItemRoomsDatas":[]})";
    };
    if (!c.texts.empty()) {
      GameBase::SetDataLvRoom(text(0));
      GameBase::SetDataBedRoom(text(1));
      GameBase::SetDataKitChen(text(2));
    }
    RoomDecorConfig& config = RoomDecorConfig::Use(Catalogue());
    // Capturing begins after the catalogue is in use, so the log holds what loading wrote.
    testing::internal::CaptureStderr();
    config.LoadData();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Flags(config.livingRoom), c.living);
    EXPECT_EQ(Flags(config.bedRoom), c.bedroom);
    EXPECT_EQ(log.find("cannot be read") != std::string::npos, c.warned) << log;
    // Whatever was read, the next save writes the catalogue's whole shape.
    config.SaveData();
    const auto stored = RoomDecorConfig::ParseRoomData(GameBase::DataBedRoom());
    // The assertions stop the test before an empty optional is dereferenced or a missing second
    // item is indexed.
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->ListItemRoomsDatas.size(), 2u);
    EXPECT_EQ(stored->ListItemRoomsDatas[1].ListLevelItemRoomDatas.size(), 3u);
  }
}

TEST(RoomDecorConfig, ACurrentRoomPastTheThreeSavesTheLivingRoom) {
  Stage stage;
  GameBase::SetCurrentRoom(-1);
  RoomDecorConfig& config = RoomDecorConfig::Use(Catalogue());
  EXPECT_EQ(&config.GetCurrentRoom(), &config.livingRoom);
  Buy(config.livingRoom, 1, 0);
  config.SaveData();
  // A fresh catalogue replaces the one bought from, so the flags checked next must come from the
  // store.
  RoomDecorConfig::Use(Catalogue()).LoadData();
  EXPECT_EQ(Flags(RoomDecorConfig::Instance().livingRoom), "------ sb----");
}

TEST(RoomDecorConfig, TheAdOffersAnItemWhoseNextLevelIsTheHighest) {
  Stage stage;
  // The store holds no current room, and the draw is expected to work on the living room, whose
  // items are bought below.
  RoomDecorConfig& config = RoomDecorConfig::Use(Catalogue(4));
  auto bought = [&config](size_t item, size_t levels) {
    auto& ladder = config.livingRoom.listItemRooms[item].listLevelItem;
    for (size_t j = 0; j < levels; ++j) ladder[j].bought = true;
  };
  // Next levels: 2, 3, 3, and none (all bought).
  bought(0, 1);
  bought(1, 2);
  bought(2, 2);
  bought(3, 3);
  std::map<int, int> draws;
  for (int draw = 0; draw < 400; ++draw) ++draws[config.GetIDItemRandomMaxMoney()];
  // Checked before draws[1] and draws[2] are read, since indexing a map adds missing keys.
  EXPECT_EQ(draws.size(), 2u);
  // An even draw gives each item about 200 of the 400, with a standard deviation of 10, so a floor
  // of 150 leaves five deviations of room for chance.
  EXPECT_GT(draws[1], 150);
  EXPECT_GT(draws[2], 150);

  for (size_t item = 0; item < 3; ++item) bought(item, 3);
  EXPECT_EQ(config.GetIDItemRandomMaxMoney(), RoomDecorConfig::kNothingToOffer);
  // With every item full this returns 0, which is also the first item's id, so the value alone
  // does not tell a caller that nothing is left.
  EXPECT_EQ(config.GetIDItemFirstNotFullLevel(), 0);
}

TEST(RoomDecorConfig, ACardTypeNotListedHasNoPicture) {
  RoomDecorConfig config;
  config.ListImgBgVisitRoom.push_back({ImageBGVisitRoomType::BedRoomLock, {"ui/a.svg"}});
  config.ListImgBgVisitRoom.push_back({ImageBGVisitRoomType::BedRoomLock, {"ui/b.svg"}});
  // Two entries share this type and the first one listed wins. A type without an entry gives a
  // null pointer, so callers must check before reading the path.
  EXPECT_EQ(config.GetImgBgVisitRoom(ImageBGVisitRoomType::BedRoomLock)->path, "ui/a.svg");
  EXPECT_EQ(config.GetImgBgVisitRoom(ImageBGVisitRoomType::KitChenUnlock), nullptr);
}

}  // namespace
