// The visit screen over the room shop: which rooms are open at which level, and what changing
// room does to the room, the girl, the shop and the camera.
#include "screens/rooms/visit_room_popup.h"

#include "screens/rooms/room_stage.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using screens_test::RoomStage;
using Tovima::UI::VisitRoomItem;

struct CardLook {
  bool visit;
  bool lock;
  std::string picture;
  friend bool operator==(const CardLook&, const CardLook&) = default;
};

std::ostream& operator<<(std::ostream& out, const CardLook& look) {
  return out << "visit " << look.visit << ", lock " << look.lock << ", " << look.picture;
}

CardLook LookOf(const VisitRoomItem& card) {
  return {card.btnVisitRoom->Owner().ActiveSelf(), card.tagLevelUnlock->ActiveSelf(),
          card.imgBackground->sprite.path};
}

TEST(VisitRoomPopup, TheBedroomOpensAtLevelTwentyAndTheKitchenAtFifty) {
  // The catalogue's card pictures are "ui/card{type}.svg": 0 and 1 the living room open and
  // locked, 2 and 3 the bedroom's, 4 and 5 the kitchen's.
  struct Case {
    int level;
    CardLook bedroom, kitchen;
  };
  for (const Case& c : {Case{19, {false, true, "ui/card3.svg"}, {false, true, "ui/card5.svg"}},
                        Case{20, {true, false, "ui/card2.svg"}, {false, true, "ui/card5.svg"}},
                        Case{49, {true, false, "ui/card2.svg"}, {false, true, "ui/card5.svg"}},
                        Case{50, {true, false, "ui/card2.svg"}, {true, false, "ui/card4.svg"}}}) {
    SCOPED_TRACE(c.level);
    RoomStage stage;
    GameBase::SetCurrentLevel(c.level);
    stage.Start();
    stage.OpenShop();
    stage.shop->VisitRoom();
    const auto& cards = stage.visit->listVisitRoomItems;
    EXPECT_EQ(LookOf(*cards[0]), (CardLook{false, false, "ui/card0.svg"})) << "the current room";
    EXPECT_EQ(LookOf(*cards[1]), c.bedroom);
    EXPECT_EQ(LookOf(*cards[2]), c.kitchen);
    EXPECT_EQ(cards[1]->roomTag->GetComponentInChildren<engine::Text>()->text, "Bedroom");
    EXPECT_EQ(cards[2]->roomTag->GetComponentInChildren<engine::Text>()->text, "Kitchen");
  }
}

TEST(VisitRoomPopup, ChangingRoomMovesTheGirlAndTheShopAndLaterTheCamera) {
  RoomStage stage;
  GameBase::SetCurrentLevel(60);
  GameBase::SetLv0LivingRoom(1);
  stage.Start();
  stage.OpenShop();
  const std::vector<Tovima::UI::ItemRoomShop*> before = stage.Rows();
  stage.shop->VisitRoom();
  stage.Run(0.1f);
  stage.heard.clear();
  stage.visit->listVisitRoomItems[2]->btnVisitRoom->Click();

  EXPECT_EQ(GameBase::CurrentRoom(), 2);
  EXPECT_EQ(stage.heard, std::vector<std::string>{"Clickbutton"});
  EXPECT_FALSE(stage.sets[0]->ActiveSelf());
  EXPECT_TRUE(stage.sets[2]->ActiveSelf());
  EXPECT_TRUE(stage.bare[2]->ActiveSelf()) << "the kitchen is still bare";
  EXPECT_EQ(stage.girl->GetTransform().Position(), stage.kitchenMark->GetTransform().Position());
  const auto rows = stage.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->itemRoom, &RoomDecorConfig::Instance().kitChen.listItemRooms[0]);
  EXPECT_NE(rows[0], before[0]);
  stage.Run(0.5f);
  EXPECT_FALSE(stage.visit->Owner().ActiveSelf()) << "the visit screen closes";
  EXPECT_EQ(stage.stack->Current(), stage.shop);
  // The camera keeps the decorating pose while the shop is open, and goes to the kitchen's
  // home view when it closes.
  EXPECT_NEAR(glm::distance(stage.Eye().Position(), screens_test::kDecorPose.position), 0, 1e-3f);
  stage.shop->Close();
  stage.Run(0.5f);
  EXPECT_NEAR(glm::distance(stage.Eye().Position(), screens_test::kKitchenHomePose.position), 0,
              1e-3f);
  EXPECT_NEAR(stage.camera->field_of_view, RoomManager::kHomeFieldOfView, 1e-3f);
}

}  // namespace
