// The home's rooms as the game builds them: the shipped sets carry every part the catalogue and
// the room view name, every picture the catalogue names is there, and a set that lacks a part
// is refused with a message naming the file and the part.
#include "content/home_rooms.h"

#include "engine/animation/model_instance.h"
#include "engine/assets/asset_paths.h"
#include "engine/assets/data_node.h"
#include "engine/assets/model_loader.h"
#include "engine/scene/world.h"
#include "screens/rooms/room_decor_config.h"
#include "screens/rooms/room_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// A set made in code with every part of a room of `catalogue`, but for the one named `missing`.
engine::GameObject& FixtureSet(engine::GameObject& root, const Room& catalogue,
                               const std::string& missing) {
  engine::GameObject& set = root.CreateChild("Set");
  for (const char* part : {"Bare", "AnchorGirl", "CameraHome", "CameraDecor"}) {
    if (missing != part) set.CreateChild(part);
  }
  for (const ItemRoom& item : catalogue.listItemRooms) {
    for (const LevelItem& level : item.listLevelItem) {
      const std::string name =
          "Item" + std::to_string(item.idItem) + "_L" + std::to_string(level.level);
      if (missing != name) set.CreateChild("Levels").CreateChild(name);
    }
  }
  return set;
}

TEST(HomeRooms, ASetWithoutAPartIsRefusedNamingTheFileAndThePart) {
  struct Case {
    size_t room;
    const char* part;
  };
  for (const Case& c : {Case{0, "CameraDecor"}, Case{1, "Item3_L2"}, Case{2, "Bare"},
                        Case{2, "AnchorGirl"}, Case{1, "CameraHome"}}) {
    SCOPED_TRACE(c.part);
    engine::World world;
    const RoomDecorConfig catalogue =
        RoomDecorConfig::FromData(engine::DataNode::Load(RoomDecorConfig::Path));
    engine::GameObject& root = world.CreateObject("Rooms");
    std::array<engine::GameObject*, 3> sets{};
    std::array<std::string, 3> files = {"living.glb", "bedroom.glb", "kitchen.glb"};
    for (size_t room = 0; room < 3; ++room) {
      sets[room] = &FixtureSet(root, catalogue.RoomOf(static_cast<TypeRoom>(room)),
                               room == c.room ? c.part : "");
    }
    try {
      content::AssembleHomeRooms(root, sets, files, catalogue);
      ADD_FAILURE() << "a set without " << c.part << " was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), files[c.room] + " has no node " + c.part);
    }
  }
}

TEST(HomeRooms, TheShippedSetsHaveEveryPartAndTheCatalogueEveryPicture) {
  engine::World world;
  const RoomDecorConfig catalogue =
      RoomDecorConfig::FromData(engine::DataNode::Load(RoomDecorConfig::Path));
  engine::GameObject& root = world.CreateObject("Rooms");
  std::array<engine::GameObject*, 3> sets{};
  std::array<std::string, 3> files;
  for (size_t room = 0; room < 3; ++room) {
    files[room] = content::kHomeRoomSets[room];
    sets[room] = &engine::InstantiateModel(world, *engine::LoadModel(files[room]), &root);
  }
  const content::HomeRooms rooms = content::AssembleHomeRooms(root, sets, files, catalogue);
  EXPECT_EQ(rooms.manager->kitChen.listItemRooms.size(), 7u);

  for (TypeRoom room : {TypeRoom::LivingRoom, TypeRoom::BedRoom, TypeRoom::KitChen}) {
    const auto& items = catalogue.RoomOf(room).listItemRooms;
    EXPECT_EQ(items.size(), 7u);
    for (const ItemRoom& item : items) {
      EXPECT_EQ(item.listLevelItem.size(), 3u);
      for (const LevelItem& level : item.listLevelItem) {
        EXPECT_TRUE(std::filesystem::exists(engine::AssetPath(level.image.path)))
            << level.image.path;
      }
    }
  }
  for (int type = 0; type < 6; ++type) {
    const engine::Sprite* card =
        catalogue.GetImgBgVisitRoom(static_cast<ImageBGVisitRoomType>(type));
    ASSERT_NE(card, nullptr) << type;
    EXPECT_TRUE(std::filesystem::exists(engine::AssetPath(card->path))) << card->path;
  }
}

// The price curve holds its promises: the first purchase is one won level's pay, and each room
// costs about what the levels before the next room pay.
TEST(HomeRooms, TheFirstPurchaseIsOneLevelsPayAndEachRoomCostsItsStretchOfLevels) {
  const RoomDecorConfig catalogue =
      RoomDecorConfig::FromData(engine::DataNode::Load(RoomDecorConfig::Path));
  EXPECT_LE(catalogue.livingRoom.listItemRooms[0].listLevelItem[0].coin, 100);
  struct Stretch {
    TypeRoom room;
    int levels;  // won before the next room opens (the kitchen: to the last authored level)
  };
  for (const Stretch& s : {Stretch{TypeRoom::LivingRoom, 19}, Stretch{TypeRoom::BedRoom, 30},
                           Stretch{TypeRoom::KitChen, 50}}) {
    int total = 0;
    for (const ItemRoom& item : catalogue.RoomOf(s.room).listItemRooms) {
      for (const LevelItem& level : item.listLevelItem) total += level.coin;
    }
    SCOPED_TRACE(total);
    // Between the base pay of 100 a level and the most a level pays with its bonus.
    EXPECT_GE(total, 100 * s.levels);
    EXPECT_LE(total, 400 * s.levels);
  }
}

}  // namespace
