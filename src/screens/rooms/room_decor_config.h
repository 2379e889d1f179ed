// The room decoration asset: the catalogue of the three rooms (items, levels, icons, prices),
// the live progress of every level, the panning bounds of the room camera and the backgrounds of
// the room cards, with the queries the room screens ask and the saving and loading of the
// progress. The progress of each room is stored as one compact JSON text (GameBase's DataLvRoom,
// DataBedRoom and DataKitChen), whose format this class owns.
//
// The asset is read from its data file on first use and kept until the world goes; its catalogue
// and records change only in memory.
#pragma once

#include "screens/rooms/room_records.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataNode;
}

class RoomDecorConfig {
 public:
  static constexpr std::string_view Path = "data/room_decor.json";
  static constexpr int kRoomCount = 3;
  // What GetIDItemRandomMaxMoney answers when nothing is left to buy.
  static constexpr int kNothingToOffer = 100;

  // Where the room camera may be panned to, in world units.
  float boundXRoomMax = 0;
  float boundXRoomMin = 0;
  float boundZRoomMax = 0;
  float boundZRoomMin = 0;
  bool isBuyBackgroundLv0LivingRoom = false;
  bool isBuyBackgroundLv0BedRoom = false;
  ::LivingRoom livingRoom;
  ::BedRoom bedRoom;
  ::KitChen kitChen;
  std::vector<ImageBGVisitRoom> ListImgBgVisitRoom;
  RoomData livingroomData;
  RoomData BedrRoomData;
  RoomData kitChenRoomData;

  // The loaded asset; read from Path the first time. Throws engine::AssetError while the file is
  // missing or malformed.
  static RoomDecorConfig& Instance();
  // Puts an asset in place of the loaded one until the world goes (a test's own catalogue).
  static RoomDecorConfig& Use(RoomDecorConfig config);
  // An asset from its data file's tree. The progress records start as the catalogue's own
  // flags, which are also the authored progress a room falls back to.
  static RoomDecorConfig FromData(const engine::DataNode& root);

  // The room the screens work on: the stored current room, and the living room for any stored
  // value outside 0 to 2, so that a bad value still shows and sells a room.
  static TypeRoom CurrentTypeRoom();
  Room& RoomOf(TypeRoom room);
  const Room& RoomOf(TypeRoom room) const;
  RoomData& RecordOf(TypeRoom room);

  Room& GetCurrentRoom();
  // Every level is bought; an item without levels counts as full.
  static bool CheckUpdateItemFullLevel(const ItemRoom& item);
  // The first item of the current room with a level left to buy, or 0.
  int GetIDItemFirstNotFullLevel();
  // The item offered for a rewarded ad: among the items with something left to buy, one whose
  // next level is the highest, each such item equally likely; kNothingToOffer when none is.
  int GetIDItemRandomMaxMoney();
  // The first card background of the type; none when the list has no such entry.
  const engine::Sprite* GetImgBgVisitRoom(ImageBGVisitRoomType type) const;
  bool GetIsBuyBackgroundLv0LivingRoom() const { return isBuyBackgroundLv0LivingRoom; }
  bool GetIsBuyBackgroundLv0BedRoom() const { return isBuyBackgroundLv0BedRoom; }

  // Clears both flags and every level's status and bought, in the catalogues and the records;
  // stores nothing.
  void ClearDataRoom();
  // Copies the current room's progress into its record and stores all three records.
  void SaveData();
  // Reads the stored texts into the records and the catalogues. Nothing changes while the
  // current room has no stored text. A text that cannot be read is logged, and that room goes
  // back to its authored progress while the others load; a text longer or shorter than the
  // catalogue keeps every entry that has a place in it.
  void LoadData();

  // The stored form of one room's progress: compact JSON, members in declaration order.
  static std::string ToJson(const RoomData& data);
  // The progress in a stored text, or none when it is not of the stored form.
  static std::optional<RoomData> ParseRoomData(std::string_view text);

 private:
  static std::string StoredText(TypeRoom room);
  // The stored progress laid over the authored one, position by position, in the catalogue's
  // shape.
  RoomData Fitted(const RoomData& stored, TypeRoom room) const;
  void CopyRecordIntoCatalogue(TypeRoom room);

  // The progress the asset was authored with, one record a room.
  std::array<RoomData, kRoomCount> authored_;
};
