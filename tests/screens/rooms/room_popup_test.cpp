// The room shop over the home: what each row offers for the balance, what a purchase changes in
// the store and in the room, when rows and the list go, opening again while closing, and how one
// finger pans the room camera within its bounds unless the press began on the list.
#include "screens/rooms/room_popup.h"

#include "screens/rooms/room_stage.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;
using engine::Vec3;
using screens_test::kDecorPose;
using screens_test::kPrices;
using screens_test::RoomStage;

void BuyLevels(TypeRoom room, int item, int levels) {
  auto& ladder = RoomDecorConfig::Instance().RoomOf(room).listItemRooms.at(item).listLevelItem;
  for (int j = 0; j < levels; ++j) ladder.at(j).bought = true;
}

TEST(RoomPopup, ARowOffersWhatTheBalanceAllowsOrTheAdForTheDrawnItem) {
  struct Case {
    int coins;
    bool ad_item;  // the row's item is the one drawn for the ad
    const char* offer;
  };
  for (const Case& c : {Case{150, false, "buy"}, Case{150, true, "buy"}, Case{149, false, "cant"},
                        Case{149, true, "ads"}}) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, ad item " << c.ad_item);
    RoomStage stage;
    GameBase::SetTotalCoin(c.coins);
    stage.Start();
    stage.OpenShop();
    Tovima::UI::ItemRoomShop& row = *stage.Rows().at(0);
    stage.shop->idRandomAds = c.ad_item ? 0 : 1;
    row.Setup();
    EXPECT_EQ(RoomStage::Offer(row), c.offer);
    EXPECT_EQ(row.textCoinBuy->text, "150");
    EXPECT_EQ(row.textCoinCantBuy->text, "150");
  }
}

TEST(RoomPopup, BuyingTheFirstLevelOfTheWallsEndsTheBareRoomAndOffersLevelTwo) {
  RoomStage stage;
  GameBase::SetTotalCoin(1000);
  stage.Start();
  stage.Run(0.1f);
  EXPECT_TRUE(stage.bare[0]->ActiveSelf());
  EXPECT_FALSE(stage.Level(TypeRoom::LivingRoom, 0, 1).ActiveSelf());
  stage.OpenShop();
  Tovima::UI::ItemRoomShop& row = *stage.Rows().at(0);
  row.btnBuy->Click();

  EXPECT_EQ(GameBase::TotalCoin(), 1000 - kPrices[0][0]);
  EXPECT_EQ(GameBase::Lv0LivingRoom(), 1);
  EXPECT_EQ(GameBase::Lv0BedRoom(), 0);
  EXPECT_FALSE(stage.bare[0]->ActiveSelf());
  EXPECT_TRUE(stage.bare[1]->ActiveSelf());
  EXPECT_TRUE(stage.Level(TypeRoom::LivingRoom, 0, 1).ActiveSelf());
  EXPECT_EQ(row.currentLevel, 2);
  EXPECT_EQ(row.textCoinBuy->text, std::to_string(kPrices[0][1]));
  EXPECT_EQ(row.imageItem->sprite.path, "icons/02.png");
  EXPECT_NE(GameBase::DataLvRoom().find(R"({"status":true,"bought":true})"), std::string::npos);
  EXPECT_EQ(stage.heard, std::vector<std::string>{"PurchaseComplete"});

  // The next level takes the place of the first in the room.
  row.btnBuy->Click();
  EXPECT_FALSE(stage.Level(TypeRoom::LivingRoom, 0, 1).ActiveSelf());
  EXPECT_TRUE(stage.Level(TypeRoom::LivingRoom, 0, 2).ActiveSelf());
  EXPECT_EQ(GameBase::TotalCoin(), 1000 - kPrices[0][0] - kPrices[0][1]);
}

TEST(RoomPopup, TheLastLevelHidesItsRowAndTheRoomsLastLevelHidesTheList) {
  RoomStage stage;
  GameBase::SetTotalCoin(10000);
  BuyLevels(TypeRoom::LivingRoom, 0, 2);
  BuyLevels(TypeRoom::LivingRoom, 1, 2);
  stage.Start();
  stage.OpenShop();
  const auto rows = stage.Rows();
  rows.at(0)->btnBuy->Click();
  EXPECT_FALSE(rows.at(0)->Owner().ActiveSelf());
  EXPECT_TRUE(rows.at(1)->Owner().ActiveSelf());
  EXPECT_TRUE(stage.shop->scrollview->ActiveSelf());

  rows.at(1)->btnBuy->Click();
  EXPECT_FALSE(rows.at(1)->Owner().ActiveSelf());
  EXPECT_FALSE(stage.shop->scrollview->ActiveSelf());
  EXPECT_EQ(GameBase::TotalCoin(), 10000 - kPrices[0][2] - kPrices[1][2]);
}

TEST(RoomPopup, APurchaseNeverTakesTheBalanceBelowZero) {
  RoomStage stage;
  GameBase::SetTotalCoin(kPrices[0][0]);
  stage.Start();
  stage.OpenShop();
  Tovima::UI::ItemRoomShop& row = *stage.Rows().at(0);
  ASSERT_EQ(RoomStage::Offer(row), "buy");
  // Spent elsewhere while the row still offers the purchase.
  GameBase::SetTotalCoin(kPrices[0][0] - 1);
  row.btnBuy->Click();
  EXPECT_EQ(GameBase::TotalCoin(), kPrices[0][0] - 1);
  EXPECT_EQ(GameBase::Lv0LivingRoom(), 0);
  EXPECT_FALSE(RoomDecorConfig::Instance().livingRoom.listItemRooms[0].listLevelItem[0].bought);
  EXPECT_NE(RoomStage::Offer(row), "buy");
}

TEST(RoomPopup, OpenedAgainWhileClosingItKeepsItsNewRows) {
  RoomStage stage;
  stage.Start();
  stage.OpenShop();
  stage.shop->Close();
  stage.Run(0.1f);  // half-way through the close
  stage.stack->Show<Tovima::UI::Popups::RoomPopup>(false);
  stage.Run(0.5f);
  const auto rows = stage.Rows();
  ASSERT_EQ(rows.size(), 2u);
  for (const auto* row : rows) {
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Owner().ActiveInHierarchy());
  }
  EXPECT_EQ(stage.shop->content->Children().size(), 2u);
  EXPECT_FALSE(stage.home->animatedGroup->ActiveSelf()) << "the home's controls stay hidden";
  // The camera ends at the decorating pose, not on its way home.
  EXPECT_NEAR(glm::distance(stage.Eye().Position(), kDecorPose.position), 0, 1e-3f);
}

TEST(RoomPopup, ClosingTakesTheCameraHomeAndTheRowsAway) {
  RoomStage stage;
  stage.Start();
  stage.OpenShop();
  EXPECT_NEAR(stage.camera->field_of_view, RoomManager::kDecorFieldOfView, 1e-3f);
  stage.shop->Close();
  stage.Run(0.5f);
  EXPECT_TRUE(stage.Rows().empty());
  EXPECT_EQ(stage.shop->content->Children().size(), 0u);
  EXPECT_TRUE(stage.home->animatedGroup->ActiveSelf());
  EXPECT_NEAR(stage.camera->field_of_view, RoomManager::kHomeFieldOfView, 1e-3f);
  EXPECT_NEAR(glm::distance(stage.Eye().Position(), screens_test::kHomePose.position), 0, 1e-3f);
}

// Seen from the decorating pose (looking along -x), screen right is +z and screen up is -x: a
// finger that moves left carries the camera toward +z, one that moves up toward +x.
TEST(RoomPopup, OneFingerPansTheCameraWithinItsBounds) {
  struct Case {
    const char* what;
    Vec3 start;
    Vec2 from, to;  // screen fractions
    // Afterwards: NAN where the axis must have moved off its start and stayed within bounds.
    float x, z;
  };
  const float kMoved = NAN;
  const Case cases[] = {
      {"inside the bounds it follows the finger",
       {2.5f, 8, 80},
       {0.4f, 0.5f},
       {0.3f, 0.55f},
       kMoved,
       kMoved},
      {"stops on the upper z bound, x staying",
       {2.5f, 8, 81.9f},
       {0.5f, 0.5f},
       {0.1f, 0.6f},
       2.5f,
       82},
      {"stops on the lower z bound", {2.5f, 8, 78.1f}, {0.2f, 0.5f}, {0.7f, 0.5f}, 2.5f, 78},
      {"stops on the upper x bound, z staying",
       {3.4f, 8, 80},
       {0.4f, 0.3f},
       {0.35f, 0.8f},
       3.5f,
       80},
      {"stops on the lower x bound", {-0.4f, 8, 80}, {0.4f, 0.8f}, {0.4f, 0.2f}, -0.5f, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoomStage stage;
    stage.Start();
    stage.OpenShop();
    stage.Eye().SetPosition(c.start);
    stage.Drag(c.from, c.to, 8);
    const Vec3 at = stage.Eye().Position();
    EXPECT_FLOAT_EQ(at.y, c.start.y) << "a level plane leaves the height alone";
    const auto check = [](float expected, float start, float value, float low, float high) {
      if (std::isnan(expected)) {
        EXPECT_NE(value, start);
        EXPECT_GE(value, low);
        EXPECT_LE(value, high);
      } else {
        EXPECT_FLOAT_EQ(value, expected);
      }
    };
    check(c.x, c.start.x, at.x, -0.5f, 3.5f);
    check(c.z, c.start.z, at.z, 78, 82);
  }
}

TEST(RoomPopup, ADragThatBeganOnTheListDoesNotPanUntilReleasedOrTheListGoes) {
  RoomStage stage;
  stage.Start();
  stage.OpenShop();
  using Kind = engine::PointerEvent::Kind;
  const Vec3 start = stage.Eye().Position();
  // Pressed on the list (the right quarter), dragged over it and out into the room.
  stage.Pointer(Kind::Down, {0.9f, 0.5f});
  EXPECT_TRUE(stage.shop->check);
  stage.Pointer(Kind::Move, {0.85f, 0.6f});
  stage.Pointer(Kind::Move, {0.8f, 0.7f});
  EXPECT_EQ(stage.Eye().Position(), start);
  stage.Pointer(Kind::Up, {0.8f, 0.7f});
  EXPECT_FALSE(stage.shop->check);
  stage.Drag({0.4f, 0.5f}, {0.3f, 0.55f});
  EXPECT_NE(stage.Eye().Position(), start);

  // The list goes while the press is held: the block goes with it.
  stage.Eye().SetPosition(start);
  stage.Pointer(Kind::Down, {0.9f, 0.5f});
  stage.Pointer(Kind::Move, {0.85f, 0.5f});
  EXPECT_EQ(stage.Eye().Position(), start);
  stage.shop->scrollview->SetActive(false);
  stage.Pointer(Kind::Move, {0.8f, 0.5f});
  stage.Pointer(Kind::Move, {0.75f, 0.5f});
  EXPECT_FALSE(stage.shop->check);
  EXPECT_NE(stage.Eye().Position(), start);
}

}  // namespace
