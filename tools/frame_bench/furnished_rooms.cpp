/*
 * Builds the stored values a session starts from to show the room shop bare or furnished. The
 * furnished set is the bare one plus, for each room, progress derived from the catalogue and a
 * decorated flag. CurrentRoomFurnished works the other way round, asking the running game's
 * catalogue whether that progress was taken.
 */
#include "frame_bench/furnished_rooms.h"

#include "engine/assets/data_node.h"
#include "screens/rooms/room_decor_config.h"
#include "state/game_base.h"

#include <algorithm>
#include <array>
#include <string>

namespace frame_bench {

namespace {

// Past the level at which the last room (the kitchen) opens.
constexpr int kEveryRoomOpen = 60;

struct StoredRoom {
  TypeRoom room;
  std::string_view progress_key;
  std::string_view decorated_key;  // the flag that ends the room's bare look
};

// Needs a row for each room: the array would fill a missing one with empty keys without a compile
// error.
constexpr std::array<StoredRoom, RoomDecorConfig::kRoomCount> kStoredRooms = {{
    {TypeRoom::LivingRoom, GameBase::DATALVROOM, GameBase::LV0LIVINGROOM},
    {TypeRoom::BedRoom, GameBase::DATABEDROOM, GameBase::LV0BEDROOM},
    {TypeRoom::KitChen, GameBase::DATAKITCHEN, GameBase::LV0KITCHEN},
}};

// Every level bought; only the last one on show, as a purchase leaves it.
RoomData Furnished(const Room& catalogue) {
  RoomData data;
  for (const ItemRoom& item : catalogue.listItemRooms) {
    ItemRoomData& levels = data.ListItemRoomsDatas.emplace_back();
    for (size_t j = 0; j < item.listLevelItem.size(); ++j) {
      // On show, then bought: three levels give {false, true}, {false, true}, {true, true}.
      levels.ListLevelItemRoomDatas.push_back({j + 1 == item.listLevelItem.size(), true});
    }
  }
  return data;
}

}  // namespace

StoredValues BareRooms(TypeRoom current) {
  return {{std::string(GameBase::CURRENT_LEVEL), std::to_string(kEveryRoomOpen)},
          {std::string(GameBase::CURRENT_ROOM), std::to_string(static_cast<int>(current))}};
}

StoredValues FurnishedRooms(TypeRoom current) {
  // Read from the file rather than through Instance(), since these values are needed to build the
  // session.
  const RoomDecorConfig catalogue =
      RoomDecorConfig::FromData(engine::DataNode::Load(RoomDecorConfig::Path));
  StoredValues stored = BareRooms(current);
  for (const StoredRoom& room : kStoredRooms) {
    stored.emplace_back(room.progress_key,
                        RoomDecorConfig::ToJson(Furnished(catalogue.RoomOf(room.room))));
    stored.emplace_back(room.decorated_key, "1");
  }
  return stored;
}

// A room without items counts as furnished.
bool CurrentRoomFurnished() {
  const Room& room = RoomDecorConfig::Instance().GetCurrentRoom();
  return std::all_of(room.listItemRooms.begin(), room.listItemRooms.end(),
                     RoomDecorConfig::CheckUpdateItemFullLevel);
}

}  // namespace frame_bench
