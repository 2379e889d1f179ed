// The home with its room view, room shop and visit screen, built by hand as the scene would but
// small: a catalogue of two items of three levels a room, three sets of bare nodes, the camera
// poses of the home's rooms, a row template and three cards. Pointer events go through a real
// canvas, so a press on the list is a press on the list.
#pragma once

#include "engine/audio/played_sounds.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/kit/camera_manager.h"
#include "screens/home_stage.h"
#include "screens/rooms/item_room_shop.h"
#include "screens/rooms/room_decor_config.h"
#include "screens/rooms/room_manager.h"
#include "screens/rooms/room_popup.h"
#include "screens/rooms/scroll_view_room_shop.h"
#include "screens/rooms/visit_room_item.h"
#include "screens/rooms/visit_room_popup.h"
#include "state/sound_manager.h"

#include <array>
#include <string>
#include <vector>

namespace screens_test {

// Prices by item and level; the same in every room.
constexpr std::array<std::array<int, 3>, 2> kPrices = {{{150, 200, 250}, {300, 350, 400}}};

// Fills the three rooms with the same two items, so a test can move between rooms without new
// numbers. The index j counts levels from 0, but the stored level and the icon name count from 1:
// item 1 at j = 1 is level 2, with "icons/12.png" and price kPrices[1][1], 350.
inline RoomDecorConfig RoomCatalogue() {
  RoomDecorConfig config;
  config.boundXRoomMin = -0.5f;
  config.boundXRoomMax = 3.5f;
  config.boundZRoomMin = 78;
  config.boundZRoomMax = 82;
  for (TypeRoom room : {TypeRoom::LivingRoom, TypeRoom::BedRoom, TypeRoom::KitChen}) {
    for (int i = 0; i < 2; ++i) {
      ItemRoom& item = config.RoomOf(room).listItemRooms.emplace_back();
      item.idItem = i;
      for (int j = 0; j < 3; ++j) {
        const std::string icon = "icons/" + std::to_string(i) + std::to_string(j + 1) + ".png";
        item.listLevelItem.push_back({j + 1, {}, {icon}, kPrices[i][j]});
      }
    }
  }
  // The running number becomes both the picture type and part of its file name, so type 3 gets
  // "ui/card3.svg". The visit tests tell an open card from a locked one by that path alone.
  for (int type = 0; type < 6; ++type) {
    config.ListImgBgVisitRoom.push_back(
        {static_cast<ImageBGVisitRoomType>(type), {"ui/card" + std::to_string(type) + ".svg"}});
  }
  return config;
}

struct Pose {
  engine::Vec3 position;
  engine::Vec3 euler;
};
// The home's poses: the decorating view over the room, the home view of the living room and
// the bedroom, and the kitchen's own.
inline const Pose kDecorPose{{2.5f, 8, 80}, {33, 270, 0}};
inline const Pose kHomePose{{2, 4.4f, 80}, {13, 270, 0}};
inline const Pose kKitchenHomePose{{1.5f, 4.4f, 79}, {12, 270, 0}};

class RoomStage : public HomeStage {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  RoomStage() {
    world.GetInput().SetScreenSize(kWidth, kHeight);
    // The catalogue goes in first because BuildRoomView reads it back through Instance(). The
    // order of the next calls matters too: BuildShop needs the floor node that BuildRoomView
    // makes.
    RoomDecorConfig::Use(RoomCatalogue());
    BuildCameras();
    BuildRoomView();
    BuildShop();
    BuildVisitScreen();
    // The listener holds this stage's address, so the destructor has to remove it; otherwise a
    // sound played later would write into a vector that is gone.
    listener = engine::audio::AddPlayListener(
        [this](const engine::audio::PlayedSound& sound) { heard.push_back(sound.clip); });
  }
  ~RoomStage() { engine::audio::RemovePlayListener(listener); }

  void Start() {
    HomeStage::Start({cameraObjects, roomObject, sounds});
    // Set after the base has started, so whatever the base leaves there, the girl ends up as the
    // home's main view.
    home->mainView = *girl;
  }
  void OpenShop() {
    stack->Show<Tovima::UI::Popups::RoomPopup>(false);
    Run(0.3f);
  }

  // Null entries are passed over, so an index here counts live rows, not places in listItemRoom.
  // Take the rows again after changing room: the shop builds new ones, and pointers kept from
  // before no longer describe the list.
  std::vector<Tovima::UI::ItemRoomShop*> Rows() const {
    std::vector<Tovima::UI::ItemRoomShop*> rows;
    for (const auto& row : manager->listItemRoom) {
      if (row) rows.push_back(row->GetComponent<Tovima::UI::ItemRoomShop>());
    }
    return rows;
  }
  // Which of a row's three buttons shows: "buy", "cant", "ads" or "" for none.
  static std::string Offer(const Tovima::UI::ItemRoomShop& row) {
    // The first active button in this order wins. If "buy" and "ads" were both active, the answer
    // would be "buy", so this does not prove that the other buttons are hidden.
    if (row.btnBuy->Owner().ActiveSelf()) return "buy";
    if (row.btnCantBuy->Owner().ActiveSelf()) return "cant";
    if (row.btnAds->Owner().ActiveSelf()) return "ads";
    return "";
  }
  // Items count from 0 and levels from 1: item 1 at level 3 reads index 1, then index 2. Because
  // at() checks the range, a level of 0 throws instead of reading outside the list.
  engine::GameObject& Level(TypeRoom room, int item, int level) const {
    // The casts give all branches the one type const Room&, so the conditional yields a reference
    // to the manager's own room and copies nothing. Any value but the first two falls through to
    // the kitchen.
    const Room& rooms = room == TypeRoom::LivingRoom ? static_cast<const Room&>(manager->livingRoom)
                        : room == TypeRoom::BedRoom  ? static_cast<const Room&>(manager->bedRoom)
                                                     : static_cast<const Room&>(manager->kitChen);
    return *rooms.listItemRooms.at(static_cast<size_t>(item))
                .listLevelItem.at(static_cast<size_t>(level - 1))
                .item;
  }

  // The pointer, a frame each, at fractions of the screen from its lower left.
  void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 fraction) {
    // The product is taken by component: (0.25, 0.5) on the 540 by 960 screen becomes pixel (135,
    // 480).
    const engine::Vec2 pixels = fraction * engine::Vec2(kWidth, kHeight);
    world.GetInput().Push({kind, 0, pixels});
    world.Tick(kFrame);
  }
  // Takes steps + 2 frames, six by default. From x 0.9 to 0.5 the four moves land on 0.8, 0.7, 0.6
  // and 0.5, so the pointer has already arrived when Up comes and the release adds no travel.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
    Pointer(engine::PointerEvent::Kind::Down, from);
    for (int step = 1; step <= steps; ++step) {
      Pointer(engine::PointerEvent::Kind::Move, from + (to - from) * (float(step) / steps));
    }
    Pointer(engine::PointerEvent::Kind::Up, to);
  }

  engine::Transform& Eye() const { return camera->GetTransform(); }

  // The world belongs to the base class, so it is built before this canvas and destroyed after it.
  engine::CanvasSystem canvas{world};
  engine::GameObject* cameraObjects = nullptr;
  engine::GameObject* roomObject = nullptr;
  engine::GameObject* girl = nullptr;
  engine::GameObject* sounds = nullptr;
  engine::Camera* camera = nullptr;
  RoomManager* manager = nullptr;
  // Both arrays are indexed by the number of a TypeRoom: 0 the living room, 1 the bedroom, 2 the
  // kitchen.
  std::array<engine::GameObject*, 3> sets{};
  std::array<engine::GameObject*, 3> bare{};
  engine::GameObject* girlMark = nullptr;
  engine::GameObject* kitchenMark = nullptr;
  Tovima::UI::Popups::RoomPopup* shop = nullptr;
  Tovima::UI::Popups::VisitRoomPopup* visit = nullptr;
  // Clip names in the order they were played since construction; a test clears it just before the
  // action it wants to hear.
  std::vector<std::string> heard;
  int listener = -1;

 private:
  static void Place(engine::GameObject& object, const Pose& pose) {
    object.GetTransform().SetPosition(pose.position);
    object.GetTransform().SetEulerAngles(pose.euler);
  }

  void BuildCameras() {
    cameraObjects = &world.CreateObject("Cameras");
    engine::GameObject& eye = cameraObjects->CreateChild("RoomCamera");
    camera = &eye.AddComponent<engine::Camera>();
    camera->field_of_view = RoomManager::kHomeFieldOfView;
    cameraObjects->AddComponent<CameraManager>().cameraRoomDecor = *camera;
  }

  void BuildRoomView() {
    roomObject = &world.CreateObject("Rooms");
    manager = &roomObject->AddComponent<RoomManager>();
    const RoomDecorConfig& catalogue = RoomDecorConfig::Instance();
    // The order has to follow the TypeRoom numbers, since the loop uses one index for this array,
    // the sets and the catalogue lookup.
    const std::array<Room*, 3> copies = {&manager->livingRoom, &manager->bedRoom,
                                         &manager->kitChen};
    for (size_t room = 0; room < 3; ++room) {
      sets[room] = &roomObject->CreateChild("Set" + std::to_string(room));
      bare[room] = &sets[room]->CreateChild("Bare");
      for (const ItemRoom& sold : catalogue.RoomOf(static_cast<TypeRoom>(room)).listItemRooms) {
        ItemRoom& item = copies[room]->listItemRooms.emplace_back();
        item.idItem = sold.idItem;
        for (const LevelItem& level : sold.listLevelItem) {
          // The manager's copy takes only the id, the level number and a node of its own from the
          // catalogue. Prices and icons are not copied, so they have to be read from the catalogue
          // itself. Each set ends up with seven children: the bare one and two items of three
          // levels.
          LevelItem& shown = item.listLevelItem.emplace_back();
          shown.level = level.level;
          shown.item = sets[room]->CreateChild("Item");
        }
      }
    }
    manager->livingRoomObj = *sets[0];
    manager->bedRoomObj = *sets[1];
    manager->kitChenObj = *sets[2];
    manager->backgroundLv0LivingRoom = *bare[0];
    manager->backgroundLv0BedRoom = *bare[1];
    manager->backgroundLv0KitChen = *bare[2];
    auto pose = [this](const char* name, const Pose& at) -> engine::GameObject& {
      engine::GameObject& object = roomObject->CreateChild(name);
      Place(object, at);
      return object;
    };
    manager->cameraRoomTransform = pose("CameraDecor", kDecorPose);
    manager->cameraRoomBackHomeTransform = pose("CameraHome", kHomePose);
    manager->cameraRoomBackHomeTransformKitchen = pose("CameraHomeKitchen", kKitchenHomePose);
    // The two marks differ in place and in heading, so a girl standing on the kitchen's mark
    // cannot be mistaken for one left at the other rooms' mark.
    girlMark = &pose("GirlMark", {{-6.8f, 0, 80}, {0, 90, 0}});
    kitchenMark = &pose("GirlMarkKitchen", {{-7.5f, 0, 81}, {0, 100, 0}});
    manager->posWomenRoomOther = *girlMark;
    manager->posWomenKitchen = *kitchenMark;
    // She is not placed on a mark here; finding her on one shows that she was moved there.
    girl = &roomObject->CreateChild("Girl");
    manager->women = *girl;
    // The panning plane lies on the floor, level with the girl's mark.
    shopFloor = &pose("Floor", {{-6.8f, 0, 80}, {0, 0, 0}});

    sounds = &world.CreateObject("Sounds");
    auto& sound = sounds->AddComponent<SoundManager>();
    // The second argument of Load is the name that turns up in heard, so the tests compare with
    // "Clickbutton" and not with the path.
    sound.listSound = {
        {SoundType::Clickbutton, engine::AudioClip::Load("sounds/clickbutton.ogg", "Clickbutton")},
        {SoundType::PurchaseComplete,
         engine::AudioClip::Load("sounds/purchase_complete.ogg", "PurchaseComplete")}};
  }

  engine::Text& LabelOn(engine::GameObject& parent) {
    engine::GameObject& label = parent.CreateChild("Label");
    label.AddComponent<engine::RectTransform>();
    return label.AddComponent<engine::Text>();
  }

  // Every button gets the same rectangle, so a row's three buttons lie on top of one another and
  // the active flags decide which one is offered.
  engine::Button& ButtonOn(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = parent.CreateChild(name);
    object.AddComponent<engine::RectTransform>().Place({0.5f, 0}, {0, 70}, {200, 130});
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Button>();
  }

  void BuildShop() {
    shop = &AddPopup<Tovima::UI::Popups::RoomPopup>("RoomPopup");
    shop->mainPopup = home->animatedGroup;
    shop->planeAnchor = *shopFloor;
    engine::GameObject& group = *shop->animatedGroup;
    group.CreateChild("Shade").AddComponent<engine::RectTransform>().Fill();
    // Child(0) is the shade only as long as the group had no children before it. With zero alpha
    // it fills the group without being seen.
    group.Child(0).AddComponent<engine::Image>().color.a = 0;
    // The list covers the right quarter of the screen.
    engine::GameObject& list = group.CreateChild("ScrollView");
    auto& place = list.AddComponent<engine::RectTransform>();
    // With no size_delta the list is exactly what its anchors span, 0.75 to 1 of the parent's
    // width. A pointer at x 0.9 is over the list, one at x 0.4 is beside it.
    place.anchor_min = {0.75f, 0};
    place.anchor_max = {1, 1};
    place.size_delta = {0, 0};
    list.AddComponent<engine::Image>();
    engine::GameObject& rows = list.CreateChild("Content");
    rows.AddComponent<engine::RectTransform>().Fill();
    auto& scroll = list.AddComponent<Tovima::UI::ScrollViewRoomShop>();
    scroll.content = *rows.GetComponent<engine::RectTransform>();
    scroll.Popup = *shop;
    shop->scrollview = list;
    shop->content = rows;

    engine::GameObject& templates = group.CreateChild("Templates");
    // The inactive holder keeps the model row out of sight; the shop's rows come from
    // itemRoomShopPrefabs below.
    templates.SetActive(false);
    engine::GameObject& row = templates.CreateChild("Row");
    row.KeepAsTemplate();
    row.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 300});
    auto& item = row.AddComponent<Tovima::UI::ItemRoomShop>();
    item.imageItem = row.CreateChild("Icon").AddComponent<engine::Image>();
    item.btnBuy = ButtonOn(row, "Buy");
    item.textCoinBuy = LabelOn(item.btnBuy->Owner());
    item.btnCantBuy = ButtonOn(row, "CantBuy");
    item.textCoinCantBuy = LabelOn(item.btnCantBuy->Owner());
    item.btnAds = ButtonOn(row, "BuyWithAd");
    shop->itemRoomShopPrefabs = row;
  }

  // Cards are added in TypeRoom order, and the tests rely on it: listVisitRoomItems[2] is the
  // kitchen's. The visit button starts active while the lock and the inactive tag start hidden, so
  // the screen itself has to hide the button on the current room's card.
  void BuildVisitScreen() {
    visit = &AddPopup<Tovima::UI::Popups::VisitRoomPopup>("VisitRoomPopup");
    for (TypeRoom room : {TypeRoom::LivingRoom, TypeRoom::BedRoom, TypeRoom::KitChen}) {
      engine::GameObject& card = visit->animatedGroup->CreateChild("Card");
      auto& item = card.AddComponent<Tovima::UI::VisitRoomItem>();
      item.typeRoom = room;
      item.imgBackground = card.CreateChild("Picture").AddComponent<engine::Image>();
      item.roomTag = card.CreateChild("RoomTag");
      LabelOn(*item.roomTag);
      item.roomTagUnActive = card.CreateChild("RoomTagUnActive");
      LabelOn(*item.roomTagUnActive);
      item.roomTagUnActive->SetActive(false);
      item.tagLevelUnlock = card.CreateChild("TagLevelUnlock");
      item.tagLevelUnlock->SetActive(false);
      item.btnVisitRoom = ButtonOn(card, "Visit");
      // The capture refers to the component on the card, not to the loop's local name, so it stays
      // valid after this pass for as long as the component lives.
      item.btnVisitRoom->AddListener([&item] { item.ChangeRoom(); });
      visit->listVisitRoomItems.emplace_back(item);
    }
  }

  // Handed from BuildRoomView to BuildShop, which dereferences it; it is null until the former has
  // run.
  engine::GameObject* shopFloor = nullptr;
};

}  // namespace screens_test
