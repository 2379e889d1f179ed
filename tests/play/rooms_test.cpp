// The three rooms furnished by pointer alone over four launches of the game on one save: an item
// bought with a rewarded ad while the coins fall short, the living room finished with coins, the
// bedroom begun; after a restart the bedroom is shown as left and finished, then the kitchen;
// and the last launch finds every room as it was furnished.
#include "engine/core/log.h"
#include "play_kit.h"
#include "playtest/driver.h"
#include "screens/rooms/room_decor_config.h"
#include "screens/rooms/room_manager.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

namespace playtest {
namespace {

constexpr double kSettle = 0.4;
// The ad stand-in's rewarded card counts down three seconds, then pays.
constexpr double kRewardedAd = 3.6;
constexpr int kLevelsARoom = 21;

// Drags the shop's list (along the screen's right edge) up by a row or two.
void ScrollList(Driver& driver) {
  driver.Down({0.85f, 0.3f});
  for (float y = 0.35f; y <= 0.7f; y += 0.05f) driver.Move({0.85f, y});
  driver.Up();
  driver.RunSeconds(kSettle);
}

// Presses the first usable control of the name, as `tap` does, scrolling the shop's list to find
// it; fails the test when there is none.
void Tap(Driver& driver, const std::string& name, double settle = kSettle) {
  constexpr int kScrolls = 3;
  for (int scroll = 0; scroll <= kScrolls; ++scroll) {
    for (const Control& control : driver.UsableControls()) {
      if (control.name != name) continue;
      driver.TapAt(control.screen);
      driver.RunSeconds(settle);
      return;
    }
    if (!driver.OnTop("RoomPopup")) break;
    ScrollList(driver);
  }
  ADD_FAILURE() << "no usable " << name;
}

// Buys with coins until nothing in the list can be bought; answers how many purchases it made.
int BuyAll(Driver& driver, int at_most = kLevelsARoom) {
  int bought = 0;
  while (bought < at_most && IsUsable(driver, "Buy")) {
    Tap(driver, "Buy");
    ++bought;
  }
  return bought;
}

class Launch {
 public:
  Launch(const std::filesystem::path& data, int coins) : driver_(OptionsFor(data), false) {
    driver_.Set("IS_START_LV1", "1");
    driver_.Set("CURRENT_LEVEL", "60");
    driver_.Set("TOTAL_COIN", std::to_string(coins));
    driver_.Launch();
    driver_.RunSeconds(2);
  }
  Driver& operator*() { return driver_; }
  Driver* operator->() { return &driver_; }

 private:
  static Options OptionsFor(const std::filesystem::path& data) {
    Options options;
    options.data = data;
    return options;
  }
  Driver driver_;
};

int Coins() { return GameBase::TotalCoin(); }

// Every level's object in the scene shows exactly when the catalogue says it is on show, and
// `levels_on_show` levels of the room are.
void ExpectRoomShows(TypeRoom room, int levels_on_show) {
  RoomManager& view = *RoomManager::instance;
  const Room& scene = room == TypeRoom::LivingRoom ? static_cast<const Room&>(view.livingRoom)
                      : room == TypeRoom::BedRoom  ? static_cast<const Room&>(view.bedRoom)
                                                   : static_cast<const Room&>(view.kitChen);
  const Room& sold = RoomDecorConfig::Instance().RoomOf(room);
  int shown = 0;
  for (size_t i = 0; i < scene.listItemRooms.size(); ++i) {
    for (size_t j = 0; j < scene.listItemRooms[i].listLevelItem.size(); ++j) {
      const bool on = scene.listItemRooms[i].listLevelItem[j].item->ActiveSelf();
      EXPECT_EQ(on, sold.listItemRooms[i].listLevelItem[j].status) << i << " " << j;
      shown += on ? 1 : 0;
    }
  }
  EXPECT_EQ(shown, levels_on_show) << static_cast<int>(room);
}

int RoomPrice(TypeRoom room) {
  int total = 0;
  for (const ItemRoom& item : RoomDecorConfig::Instance().RoomOf(room).listItemRooms) {
    for (const LevelItem& level : item.listLevelItem) total += level.coin;
  }
  return total;
}

TEST(Rooms, APlayerFurnishesAllThreeRoomsByPointerAcrossRestarts) {
  const auto data = NewFolder("rooms");
  const int errors = engine::log::ErrorCount();
  int ad_bought_price = 0;
  {
    // Too poor for anything: one item is offered for a rewarded ad.
    Launch game(data, 40);
    Tap(*game, "Decorate");
    ASSERT_TRUE(game->OnTop("RoomPopup"));
    EXPECT_FALSE(IsUsable(*game, "Buy"));
    Tap(*game, "BuyWithAd", kRewardedAd);
    EXPECT_EQ(Coins(), 40);
    for (const ItemRoom& item : RoomDecorConfig::Instance().livingRoom.listItemRooms) {
      if (item.listLevelItem[0].bought) ad_bought_price = item.listLevelItem[0].coin;
    }
    ASSERT_GT(ad_bought_price, 0) << "the ad paid for a level";
    Tap(*game, "Close");
  }
  const int living = RoomPrice(TypeRoom::LivingRoom) - ad_bought_price;
  constexpr int kBedroomFirst = 6;
  int bedroom_spent = 0;
  {
    Launch game(data, living + 2000);
    ExpectRoomShows(TypeRoom::LivingRoom, 1);
    Tap(*game, "Decorate");
    EXPECT_EQ(BuyAll(*game), kLevelsARoom - 1);
    EXPECT_EQ(Coins(), 2000);
    EXPECT_FALSE(IsUsable(*game, "Buy")) << "a finished room shows no list";
    ExpectRoomShows(TypeRoom::LivingRoom, 7);
    Tap(*game, "Visit");
    Tap(*game, "VisitBedRoom");
    ASSERT_TRUE(game->OnTop("RoomPopup"));
    EXPECT_EQ(BuyAll(*game, kBedroomFirst), kBedroomFirst);
    bedroom_spent = 2000 - Coins();
    EXPECT_GT(bedroom_spent, 0);
  }
  {
    // The home shows the bedroom as it was left; the rest of it and the kitchen get finished.
    Launch game(data, 20000);
    EXPECT_EQ(GameBase::CurrentRoom(), 1);
    EXPECT_TRUE(RoomManager::instance->bedRoomObj->ActiveSelf());
    EXPECT_FALSE(RoomManager::instance->livingRoomObj->ActiveSelf());
    EXPECT_FALSE(RoomManager::instance->backgroundLv0BedRoom->ActiveSelf());
    Tap(*game, "Decorate");
    EXPECT_EQ(BuyAll(*game), kLevelsARoom - kBedroomFirst);
    Tap(*game, "Visit");
    Tap(*game, "VisitKitChen");
    EXPECT_EQ(BuyAll(*game), kLevelsARoom);
    EXPECT_EQ(Coins(), 20000 - (RoomPrice(TypeRoom::BedRoom) - bedroom_spent) -
                           RoomPrice(TypeRoom::KitChen));
    Tap(*game, "Close");
    EXPECT_TRUE(game->OnTop("MainPopup"));
  }
  {
    Launch game(data, 0);
    EXPECT_EQ(GameBase::CurrentRoom(), 2);
    EXPECT_TRUE(RoomManager::instance->kitChenObj->ActiveSelf());
    for (TypeRoom room : {TypeRoom::LivingRoom, TypeRoom::BedRoom, TypeRoom::KitChen}) {
      ExpectRoomShows(room, 7);
      for (const ItemRoom& item : RoomDecorConfig::Instance().RoomOf(room).listItemRooms) {
        EXPECT_TRUE(item.listLevelItem.back().status);
      }
    }
    for (const auto* bare : {&RoomManager::instance->backgroundLv0LivingRoom,
                             &RoomManager::instance->backgroundLv0BedRoom,
                             &RoomManager::instance->backgroundLv0KitChen}) {
      EXPECT_FALSE((*bare)->ActiveSelf());
    }
    // Back to the living room by pointer: it shows, finished.
    Tap(*game, "Decorate");
    Tap(*game, "Visit");
    Tap(*game, "VisitLivingRoom");
    Tap(*game, "Close");
    EXPECT_TRUE(RoomManager::instance->livingRoomObj->ActiveSelf());
    EXPECT_FALSE(RoomManager::instance->kitChenObj->ActiveSelf());
  }
  EXPECT_EQ(engine::log::ErrorCount(), errors) << "nothing went wrong on the way";
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace playtest
