/*
 * Loads the room catalogue, keeps one shared instance of it and moves progress between three
 * forms: the flags on the catalogue's levels, a flags-only record for each room, and JSON text
 * held through GameBase. SaveData goes from catalogue to record to text; LoadData goes from text
 * through ParseRoomData and Fitted to the record, then into the catalogue. FromData also keeps the
 * data file's own flags in authored_, which fill whatever a stored text does not cover. Items and
 * levels are matched by position, so the records carry no ids or level numbers.
 */
#include "screens/rooms/room_decor_config.h"

#include "engine/assets/data_json.h"
#include "engine/assets/data_node.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "state/game_base.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::array<TypeRoom, RoomDecorConfig::kRoomCount> kRooms = {
    TypeRoom::LivingRoom, TypeRoom::BedRoom, TypeRoom::KitChen};
// A room's field name is looked up through IndexOf, the enum's numeric value, so this order must
// match the enum's values.
constexpr std::array<const char*, RoomDecorConfig::kRoomCount> kRoomFields = {"livingRoom",
                                                                              "bedRoom", "kitChen"};

// The stored form's member names.
constexpr std::string_view kItems = "ListItemRoomsDatas";
// These names are part of the saved texts: after renaming one, ParseRoomData would turn down
// progress stored earlier.
constexpr std::string_view kLevels = "ListLevelItemRoomDatas";
constexpr std::string_view kStatus = "status";
constexpr std::string_view kBought = "bought";

// The second static exists for its initialiser, which runs once and so registers the teardown hook
// a single time however often this is called. The hook empties the pointer; the next Instance call
// then reads the data file again, and references taken before the teardown are no longer valid.
std::unique_ptr<RoomDecorConfig>& Loaded() {
  static std::unique_ptr<RoomDecorConfig> loaded;
  static const bool released_with_each_world = [] {
    engine::World::OnTearDown([] { loaded.reset(); });
    return true;
  }();
  (void)released_with_each_world;
  return loaded;
}

size_t IndexOf(TypeRoom room) { return static_cast<size_t>(room); }

ImageBGVisitRoomType CardTypeNamed(const engine::DataNode& node) {
  static constexpr std::array<std::pair<std::string_view, ImageBGVisitRoomType>, 6> kNames = {{
      {"LivingRoomUnlock", ImageBGVisitRoomType::LivingRoomUnlock},
      {"LivingRoomLock", ImageBGVisitRoomType::LivingRoomLock},
      {"BedRoomUnlock", ImageBGVisitRoomType::BedRoomUnlock},
      {"BedRoomLock", ImageBGVisitRoomType::BedRoomLock},
      {"KitChenUnlock", ImageBGVisitRoomType::KitChenUnlock},
      {"KitChenLock", ImageBGVisitRoomType::KitChenLock},
  }};
  // The match is exact, letter case included, and a name outside the table throws with the place
  // it was read from.
  for (const auto& [name, type] : kNames) {
    if (node.String() == name) return type;
  }
  throw engine::AssetError(node.Source(), node.Path(), "is no card background type");
}

// One room of the data file. The shop and the room view rely on an item's id being its place in
// the list and on levels being numbered from 1, so a file that breaks either is refused here.
void ReadRoom(const engine::DataNode& node, Room& room) {
  for (const engine::DataNode& entry : node["listItemRooms"].Array()) {
    ItemRoom item;
    item.idItem = entry.Int("idItem");
    // The list's size before the push is the place this item will take, so the third entry must
    // carry idItem 2.
    if (item.idItem != static_cast<int>(room.listItemRooms.size())) {
      throw engine::AssetError(node.Source(), entry.Path(), "idItem is not its place in the list");
    }
    for (const engine::DataNode& step : entry["listLevelItem"].Array()) {
      LevelItem level;
      level.level = step.Int("level");
      // The same check shifted by one: with two levels already read, the next must be numbered 3.
      // ItemRoomShop later turns a level number into an index by subtracting 1.
      if (level.level != static_cast<int>(item.listLevelItem.size()) + 1) {
        throw engine::AssetError(node.Source(), step.Path(), "levels are numbered 1, 2, 3, ...");
      }
      level.image.path = step.String("image", "");
      level.coin = step.Int("coin");
      level.status = step.Bool("status", false);
      level.bought = step.Bool("bought", false);
      item.listLevelItem.push_back(std::move(level));
    }
    room.listItemRooms.push_back(std::move(item));
  }
}

// An item without levels still gets an entry, so that later items keep the same position in the
// record as in the catalogue.
RoomData Mirror(const Room& room) {
  RoomData data;
  for (const ItemRoom& item : room.listItemRooms) {
    ItemRoomData& levels = data.ListItemRoomsDatas.emplace_back();
    for (const LevelItem& level : item.listLevelItem) {
      levels.ListLevelItemRoomDatas.push_back({level.status, level.bought});
    }
  }
  return data;
}

const engine::DataValue::List* ListMember(const engine::DataValue& record, std::string_view key) {
  const engine::DataValue* member = record.Find(key);
  return member ? member->AsList() : nullptr;
}

std::optional<LevelItemRoomData> ParseLevel(const engine::DataValue& value) {
  const engine::DataValue* status = value.Find(kStatus);
  const engine::DataValue* bought = value.Find(kBought);
  // These tests ask whether each member exists and holds a boolean, not whether it is true, so a
  // stored false passes.
  if (!status || !bought || !status->AsBool() || !bought->AsBool()) return std::nullopt;
  return LevelItemRoomData{*status->AsBool(), *bought->AsBool()};
}

}  // namespace

RoomDecorConfig& RoomDecorConfig::Instance() {
  std::unique_ptr<RoomDecorConfig>& loaded = Loaded();
  if (!loaded) {
    // If loading throws, the pointer is still null and the next call tries the file again.
    loaded = std::make_unique<RoomDecorConfig>(FromData(engine::DataNode::Load(Path)));
  }
  return *loaded;
}

RoomDecorConfig& RoomDecorConfig::Use(RoomDecorConfig config) {
  // A catalogue put together by hand starts from its own flags, as a loaded one does.
  for (TypeRoom room : kRooms) {
    // A room that already has an authored record, as after FromData, keeps both that and its
    // current record. Otherwise both are taken from the catalogue's flags; without them Fitted
    // would have no authored progress to fall back to.
    if (config.authored_[IndexOf(room)].ListItemRoomsDatas.empty()) {
      config.authored_[IndexOf(room)] = Mirror(config.RoomOf(room));
      config.RecordOf(room) = config.authored_[IndexOf(room)];
    }
  }
  // Replacing the pointer destroys the asset held before, so references obtained from an earlier
  // Instance call must not be used after this.
  Loaded() = std::make_unique<RoomDecorConfig>(std::move(config));
  return *Loaded();
}

RoomDecorConfig RoomDecorConfig::FromData(const engine::DataNode& root) {
  RoomDecorConfig config;
  config.boundXRoomMax = root.Float("boundXRoomMax");
  config.boundXRoomMin = root.Float("boundXRoomMin");
  config.boundZRoomMax = root.Float("boundZRoomMax");
  config.boundZRoomMin = root.Float("boundZRoomMin");
  config.isBuyBackgroundLv0LivingRoom = root.Bool("isBuyBackgroundLv0LivingRoom", false);
  config.isBuyBackgroundLv0BedRoom = root.Bool("isBuyBackgroundLv0BedRoom", false);
  for (TypeRoom room : kRooms) {
    // The room must be read before it is mirrored. The authored copy and the live record start
    // equal, but only the record changes with later progress.
    ReadRoom(root[kRoomFields[IndexOf(room)]], config.RoomOf(room));
    config.authored_[IndexOf(room)] = Mirror(config.RoomOf(room));
    config.RecordOf(room) = config.authored_[IndexOf(room)];
  }
  // The card list is optional; without it GetImgBgVisitRoom answers null for every type.
  if (root.Has("ListImgBgVisitRoom")) {
    for (const engine::DataNode& card : root["ListImgBgVisitRoom"].Array()) {
      config.ListImgBgVisitRoom.push_back(
          {CardTypeNamed(card["imageBGVisitRoomType"]),
           engine::Sprite{card.String("imageBackGroundVisitRoom"), {0, 0}, {0, 0, 0, 0}}});
    }
  }
  return config;
}

TypeRoom RoomDecorConfig::CurrentTypeRoom() {
  const int stored = GameBase::CurrentRoom();
  // The range check comes before the cast because the result is also used as an array index
  // through IndexOf. A stored 3 gives the living room.
  if (stored < 0 || stored >= kRoomCount) return TypeRoom::LivingRoom;
  return static_cast<TypeRoom>(stored);
}

Room& RoomDecorConfig::RoomOf(TypeRoom room) {
  // Removing const is allowed here because this overload runs on a non-const object; it keeps the
  // choice of room in one switch.
  return const_cast<Room&>(std::as_const(*this).RoomOf(room));
}

const Room& RoomDecorConfig::RoomOf(TypeRoom room) const {
  switch (room) {
    case TypeRoom::BedRoom:
      return bedRoom;
    case TypeRoom::KitChen:
      return kitChen;
    default:
      return livingRoom;
  }
}

RoomData& RoomDecorConfig::RecordOf(TypeRoom room) {
  switch (room) {
    case TypeRoom::BedRoom:
      return BedrRoomData;
    case TypeRoom::KitChen:
      return kitChenRoomData;
    default:
      return livingroomData;
  }
}

Room& RoomDecorConfig::GetCurrentRoom() { return RoomOf(CurrentTypeRoom()); }

bool RoomDecorConfig::CheckUpdateItemFullLevel(const ItemRoom& item) {
  return std::all_of(item.listLevelItem.begin(), item.listLevelItem.end(),
                     [](const LevelItem& level) { return level.bought; });
}

// An answer of 0 can mean that item 0 has a level left or that nothing has, so a caller that must
// tell these apart needs another check.
int RoomDecorConfig::GetIDItemFirstNotFullLevel() {
  for (const ItemRoom& item : GetCurrentRoom().listItemRooms) {
    if (!CheckUpdateItemFullLevel(item)) return item.idItem;
  }
  return 0;
}

// Offers are ranked by the number of their next level; the coin price is not read. If items 0, 1
// and 2 have levels 2, 3 and 3 next, the highest is 3 and the draw is between items 1 and 2.
int RoomDecorConfig::GetIDItemRandomMaxMoney() {
  struct Offer {
    int idItem;
    int level;
  };
  std::vector<Offer> offers;
  for (const ItemRoom& item : GetCurrentRoom().listItemRooms) {
    const auto next = std::find_if(item.listLevelItem.begin(), item.listLevelItem.end(),
                                   [](const LevelItem& level) { return !level.bought; });
    if (next != item.listLevelItem.end()) offers.push_back({item.idItem, next->level});
  }
  if (offers.empty()) return kNothingToOffer;
  int highest = 1;
  for (const Offer& offer : offers) highest = std::max(highest, offer.level);
  std::vector<int> drawn;
  for (const Offer& offer : offers) {
    if (offer.level == highest) drawn.push_back(offer.idItem);
  }
  // Levels are numbered from 1, so the highest always has an offer; the guard keeps a broken
  // catalogue from indexing an empty list.
  if (drawn.empty()) return kNothingToOffer;
  // The upper bound has to be exclusive, since the pick indexes drawn: two candidates allow 0 or
  // 1.
  const int pick = engine::World::Current().Rng().Range(0, static_cast<int>(drawn.size()));
  return drawn[static_cast<size_t>(pick)];
}

const engine::Sprite* RoomDecorConfig::GetImgBgVisitRoom(ImageBGVisitRoomType type) const {
  for (const ImageBGVisitRoom& card : ListImgBgVisitRoom) {
    if (card.imageBGVisitRoomType == type) return &card.imageBackGroundVisitRoom;
  }
  return nullptr;
}

// authored_ is not touched, so a later LoadData can still bring the authored flags back.
void RoomDecorConfig::ClearDataRoom() {
  isBuyBackgroundLv0LivingRoom = false;
  isBuyBackgroundLv0BedRoom = false;
  for (TypeRoom room : kRooms) {
    for (ItemRoom& item : RoomOf(room).listItemRooms) {
      for (LevelItem& level : item.listLevelItem) level.status = level.bought = false;
    }
    for (ItemRoomData& item : RecordOf(room).ListItemRoomsDatas) {
      for (LevelItemRoomData& level : item.ListLevelItemRoomDatas) level = {};
    }
  }
}

void RoomDecorConfig::SaveData() {
  // Only the current room is copied into its record. The other two records are written as they
  // stand, so a flag changed in another room's catalogue does not reach its text here.
  const TypeRoom current = CurrentTypeRoom();
  const Room& room = RoomOf(current);
  RoomData& record = RecordOf(current);
  // The record may grow but never shrinks: with 5 recorded items and 4 in the catalogue, the fifth
  // is kept and saved again. The levels below follow the same rule.
  record.ListItemRoomsDatas.resize(
      std::max(record.ListItemRoomsDatas.size(), room.listItemRooms.size()));
  for (size_t i = 0; i < room.listItemRooms.size(); ++i) {
    const auto& levels = room.listItemRooms[i].listLevelItem;
    auto& stored = record.ListItemRoomsDatas[i].ListLevelItemRoomDatas;
    stored.resize(std::max(stored.size(), levels.size()));
    for (size_t j = 0; j < levels.size(); ++j) stored[j] = {levels[j].status, levels[j].bought};
  }
  GameBase::SetDataLvRoom(ToJson(livingroomData));
  GameBase::SetDataBedRoom(ToJson(BedrRoomData));
  GameBase::SetDataKitChen(ToJson(kitChenRoomData));
}

void RoomDecorConfig::LoadData() {
  if (StoredText(CurrentTypeRoom()).empty()) return;
  for (TypeRoom room : kRooms) {
    const std::string text = StoredText(room);
    std::optional<RoomData> stored = ParseRoomData(text);
    if (!stored) {
      engine::log::Warn(
          "The stored decoration of room {} cannot be read; it starts again from "
          "its first look: {}",
          static_cast<int>(room), text);
    }
    // An unreadable text becomes an empty record, which Fitted turns into the authored progress.
    // The record must be fitted before it is copied, because the copy expects an entry for each
    // catalogue level.
    RecordOf(room) = Fitted(stored.value_or(RoomData{}), room);
    CopyRecordIntoCatalogue(room);
  }
}

std::string RoomDecorConfig::StoredText(TypeRoom room) {
  switch (room) {
    case TypeRoom::BedRoom:
      return GameBase::DataBedRoom();
    case TypeRoom::KitChen:
      return GameBase::DataKitChen();
    default:
      return GameBase::DataLvRoom();
  }
}

// Starts from the authored flags, cuts or extends them to the catalogue's shape, then overwrites
// the positions the stored text covers. With two items of three levels and a text holding one item
// of two levels, item 0 takes its first two levels from the text; its third level and all of item
// 1 stay authored.
RoomData RoomDecorConfig::Fitted(const RoomData& stored, TypeRoom room) const {
  RoomData fitted = authored_[IndexOf(room)];
  const Room& catalogue = RoomOf(room);
  fitted.ListItemRoomsDatas.resize(catalogue.listItemRooms.size());
  for (size_t i = 0; i < fitted.ListItemRoomsDatas.size(); ++i) {
    auto& levels = fitted.ListItemRoomsDatas[i].ListLevelItemRoomDatas;
    levels.resize(catalogue.listItemRooms[i].listLevelItem.size());
    if (i >= stored.ListItemRoomsDatas.size()) continue;
    const auto& kept = stored.ListItemRoomsDatas[i].ListLevelItemRoomDatas;
    // The smaller count guards both lists: five stored levels for a catalogue item of three copy
    // only the first three.
    std::copy_n(kept.begin(), std::min(kept.size(), levels.size()), levels.begin());
  }
  return fitted;
}

void RoomDecorConfig::CopyRecordIntoCatalogue(TypeRoom room) {
  Room& catalogue = RoomOf(room);
  const RoomData& record = RecordOf(room);
  for (size_t i = 0; i < catalogue.listItemRooms.size(); ++i) {
    auto& levels = catalogue.listItemRooms[i].listLevelItem;
    // Fitted gives the record the catalogue's shape, so these lookups succeed after it; on a
    // shorter record at() throws instead of reading past the end.
    const auto& stored = record.ListItemRoomsDatas.at(i).ListLevelItemRoomDatas;
    for (size_t j = 0; j < levels.size(); ++j) {
      levels[j].status = stored.at(j).status;
      levels[j].bought = stored.at(j).bought;
    }
  }
}

// One item with a single level, bought and on show, becomes
// {"ListItemRoomsDatas":[{"ListLevelItemRoomDatas":[{"status":true,"bought":true}]}]}. An item
// without levels is still written, with an empty list, to hold its position.
std::string RoomDecorConfig::ToJson(const RoomData& data) {
  engine::DataValue::List items;
  for (const ItemRoomData& item : data.ListItemRoomsDatas) {
    engine::DataValue::List levels;
    for (const LevelItemRoomData& level : item.ListLevelItemRoomDatas) {
      levels.emplace_back(engine::DataValue::Record{{std::string(kStatus), level.status},
                                                    {std::string(kBought), level.bought}});
    }
    items.emplace_back(engine::DataValue::Record{{std::string(kLevels), std::move(levels)}});
  }
  return engine::WriteJson(engine::DataValue::Record{{std::string(kItems), std::move(items)}});
}

// Accepts a text whole or not at all: one level with a missing or non-boolean flag rejects the
// room's entire progress, so no half-read record gets out. Members with other names are ignored,
// and an empty item list is valid.
std::optional<RoomData> RoomDecorConfig::ParseRoomData(std::string_view text) {
  engine::DataValue root;
  // Only a parse failure reported as AssetError becomes an empty answer; other exceptions pass to
  // the caller.
  try {
    root = engine::ParseJson(text, "stored room decoration");
  } catch (const engine::AssetError&) {
    return std::nullopt;
  }
  const engine::DataValue::List* items = ListMember(root, kItems);
  if (!items) return std::nullopt;
  RoomData data;
  for (const engine::DataValue& entry : *items) {
    const engine::DataValue::List* levels = ListMember(entry, kLevels);
    if (!levels) return std::nullopt;
    ItemRoomData& item = data.ListItemRoomsDatas.emplace_back();
    for (const engine::DataValue& level : *levels) {
      const std::optional<LevelItemRoomData> flags = ParseLevel(level);
      if (!flags) return std::nullopt;
      item.ListLevelItemRoomDatas.push_back(*flags);
    }
  }
  return data;
}
