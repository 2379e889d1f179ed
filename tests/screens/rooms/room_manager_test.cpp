// The room view: what a fresh install shows, what the stored flags and progress switch, which
// room a stored current room shows, and the room camera following the home screen.
#include "screens/rooms/room_manager.h"

#include "screens/rooms/room_stage.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

namespace {

using screens_test::RoomStage;

TEST(RoomManager, AFreshInstallShowsTheBareLivingRoomAndNoDecoration) {
  RoomStage stage;
  stage.Start();
  stage.Run(0.1f);
  for (engine::GameObject* bare : stage.bare) EXPECT_TRUE(bare->ActiveSelf());
  for (TypeRoom room : {TypeRoom::LivingRoom, TypeRoom::BedRoom, TypeRoom::KitChen}) {
    for (int item = 0; item < 2; ++item) {
      for (int level = 1; level <= 3; ++level) {
        EXPECT_FALSE(stage.Level(room, item, level).ActiveSelf());
      }
    }
  }
  EXPECT_TRUE(stage.sets[0]->ActiveSelf());
  EXPECT_FALSE(stage.sets[1]->ActiveSelf());
  EXPECT_EQ(stage.Eye().Position(), screens_test::kHomePose.position);
  EXPECT_EQ(stage.girl->GetTransform().Position(), stage.girlMark->GetTransform().Position());
}

TEST(RoomManager, TheStoredRoomShowsAndOneOutsideTheThreeShowsTheLivingRoom) {
  struct Case {
    int stored;
    size_t shown;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.stored);
    RoomStage stage;
    GameBase::SetCurrentRoom(c.stored);
    stage.Start();
    stage.Run(0.1f);
    for (size_t room = 0; room < 3; ++room) {
      EXPECT_EQ(stage.sets[room]->ActiveSelf(), room == c.shown) << room;
    }
    const bool kitchen = c.shown == 2;
    EXPECT_EQ(stage.girl->GetTransform().Position(),
              (kitchen ? stage.kitchenMark : stage.girlMark)->GetTransform().Position());
  }
}

TEST(RoomManager, TheProgressSwitchesLevelsWhereTheIdsAgreeAndTheFlagsTheBareLooks) {
  RoomStage stage;
  GameBase::SetLv0BedRoom(1);
  // Flagged as decorated, yet no level of its walls is on show (its progress was lost).
  GameBase::SetLv0LivingRoom(1);
  auto& bedroom = RoomDecorConfig::Instance().bedRoom.listItemRooms;
  bedroom[0].listLevelItem[1].status = true;
  bedroom[1].listLevelItem[2].status = true;
  // A scene item that is not the catalogue's item at its place keeps its objects as they are.
  stage.manager->bedRoom.listItemRooms[1].idItem = 7;
  stage.Level(TypeRoom::BedRoom, 1, 1).SetActive(true);
  stage.Level(TypeRoom::BedRoom, 1, 3).SetActive(false);
  stage.Start();
  stage.Run(0.1f);
  EXPECT_TRUE(stage.bare[0]->ActiveSelf()) << "no room without walls";
  EXPECT_FALSE(stage.bare[1]->ActiveSelf());
  EXPECT_FALSE(stage.Level(TypeRoom::BedRoom, 0, 1).ActiveSelf());
  EXPECT_TRUE(stage.Level(TypeRoom::BedRoom, 0, 2).ActiveSelf());
  EXPECT_TRUE(stage.Level(TypeRoom::BedRoom, 1, 1).ActiveSelf());
  EXPECT_FALSE(stage.Level(TypeRoom::BedRoom, 1, 3).ActiveSelf());
}

TEST(RoomManager, TheRoomCameraShowsWhileTheHomeIsUp) {
  RoomStage stage;
  stage.Start();
  stage.ShowHome(false);
  EXPECT_TRUE(stage.camera->Owner().ActiveSelf());
  stage.stack->Dismiss<MainPopup>(false);
  EXPECT_FALSE(stage.camera->Owner().ActiveSelf());
  stage.ShowHome(false);
  EXPECT_TRUE(stage.camera->Owner().ActiveSelf());
}

}  // namespace
