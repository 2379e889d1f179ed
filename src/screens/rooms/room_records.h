// The plain records of room decoration. The catalogue ones (Room and its three rooms, ItemRoom,
// LevelItem) say what a room sells and, while the game runs, which level of each item is bought
// and on show; the progress ones (RoomData, ItemRoomData, LevelItemRoomData) are the same two
// flags in the shape that is stored, one record a room. The room view keeps scene-side copies of
// the catalogue records, whose levels name their 3D objects.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

#include <cstdint>
#include <vector>

// The rooms, numbered as the stored current room is.
enum class TypeRoom : int32_t { LivingRoom = 0, BedRoom = 1, KitChen = 2 };

// Which background a room card shows: each room's open and locked looks.
enum class ImageBGVisitRoomType : int32_t {
  LivingRoomUnlock = 0,
  LivingRoomLock = 1,
  BedRoomUnlock = 2,
  BedRoomLock = 3,
  KitChenUnlock = 4,
  KitChenLock = 5,
};

// One level of an item: its number (1 for the first), its 3D object (in the room view's copy),
// its shop icon and price, and whether it is the level on show and whether it was bought.
struct LevelItem {
  int level = 1;
  engine::Handle<engine::GameObject> item;
  engine::Sprite image;
  int coin = 0;
  bool status = false;
  bool bought = false;
};

// A decoration item: its id, which is its position in its room's list, and its ladder of levels.
struct ItemRoom {
  int idItem = 0;
  std::vector<LevelItem> listLevelItem;
};

struct Room {
  std::vector<ItemRoom> listItemRooms;
};
struct LivingRoom : Room {};
struct BedRoom : Room {};
struct KitChen : Room {};

struct ImageBGVisitRoom {
  ImageBGVisitRoomType imageBGVisitRoomType = ImageBGVisitRoomType::LivingRoomUnlock;
  engine::Sprite imageBackGroundVisitRoom;
};

// The stored progress of one level, one item and one room, in catalogue order.
struct LevelItemRoomData {
  bool status = false;
  bool bought = false;
  friend bool operator==(const LevelItemRoomData&, const LevelItemRoomData&) = default;
};
struct ItemRoomData {
  std::vector<LevelItemRoomData> ListLevelItemRoomDatas;
  friend bool operator==(const ItemRoomData&, const ItemRoomData&) = default;
};
struct RoomData {
  std::vector<ItemRoomData> ListItemRoomsDatas;
  friend bool operator==(const RoomData&, const RoomData&) = default;
};
