/*
 * Turns one catalogue item into a shop row and carries its purchase through. Init stores the
 * record and runs Setup, which finds the first level not yet bought and picks the button from the
 * balance and the ad draw. A coin click deducts the price first and an ad reward does not; both
 * then go through Purchase to SetUpItemRoomAfterBuy, which writes the flags into the catalogue,
 * saves them and refreshes the scene and the shop. The row only borrows its record, so the
 * catalogue must outlive it.
 */
#include "screens/rooms/item_room_shop.h"

#include "engine/scene/world.h"
#include "screens/rooms/room_decor_config.h"
#include "screens/rooms/room_manager.h"
#include "screens/rooms/room_popup.h"
#include "state/ads_manager.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

#include <algorithm>
#include <string>

namespace Tovima::UI {

namespace {

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// The flag that keeps a room's bare look on until its first decoration is bought.
void MarkRoomDecorated(TypeRoom room) {
  switch (room) {
    case TypeRoom::BedRoom:
      GameBase::SetLv0BedRoom(1);
      break;
    case TypeRoom::KitChen:
      GameBase::SetLv0KitChen(1);
      break;
    default:
      GameBase::SetLv0LivingRoom(1);
      break;
  }
}

}  // namespace

void ItemRoomShop::Awake() {
  if (btnBuy) btnBuy->AddListener([this] { OnClickBtnBuy(); });
  if (btnAds) btnAds->AddListener([this] { OnClickBtnAds(); });
}

// itemRoom is left out because it points into the catalogue, not at a cloned object.
void ItemRoomShop::OnCloned(const engine::CloneMap& map) {
  map.Remap(imageItem);
  map.Remap(btnBuy);
  map.Remap(btnCantBuy);
  map.Remap(btnAds);
  map.Remap(textCoinBuy);
  map.Remap(textCoinCantBuy);
  map.Remap(roomPopup);
}

void ItemRoomShop::Init(const ItemRoom& item) {
  itemRoom = &item;
  idItem = item.idItem;
  currentLevel = 0;
  Setup();
}

void ItemRoomShop::Setup() {
  // An item without levels leaves here, because levels.back() below needs at least one.
  if (!itemRoom || itemRoom->listLevelItem.empty()) {
    FullLevel();
    return;
  }
  const auto& levels = itemRoom->listLevelItem;
  if (RoomDecorConfig::CheckUpdateItemFullLevel(*itemRoom)) {
    ShowPrice(levels.back());
    FullLevel();
    return;
  }
  // The full check above has failed, so an unbought level exists and the result can be
  // dereferenced. With bought flags true, false, false the row sells level 2.
  const LevelItem& next = *std::find_if(levels.begin(), levels.end(),
                                        [](const LevelItem& level) { return !level.bought; });
  ShowPrice(next);
  currentLevel = next.level;
  // Coins win over the ad. At a price of 100, a balance of 100 shows the buy button even on the
  // row drawn for the ad; at 99 that row shows the ad button and another row the cannot-buy one.
  if (GameBase::TotalCoin() >= next.coin) {
    CanBuy();
  } else if (roomPopup && idItem == roomPopup->idRandomAds) {
    CanAds();
  } else {
    CantBuy();
  }
}

void ItemRoomShop::ShowPrice(const LevelItem& level) {
  if (imageItem) imageItem->sprite = level.image;
  SetText(textCoinBuy, std::to_string(level.coin));
  SetText(textCoinCantBuy, std::to_string(level.coin));
}

void ItemRoomShop::ShowButtons(bool buy, bool cantBuy, bool ads) {
  SetShown(btnBuy, buy);
  SetShown(btnCantBuy, cantBuy);
  SetShown(btnAds, ads);
}

void ItemRoomShop::FullLevel() {
  ShowButtons(false, false, false);
  Owner().SetActive(false);
}

void ItemRoomShop::CanBuy() { ShowButtons(true, false, false); }
void ItemRoomShop::CanAds() { ShowButtons(false, false, true); }
void ItemRoomShop::CantBuy() { ShowButtons(false, true, false); }

void ItemRoomShop::OnClickBtnBuy() {
  // currentLevel stays 0 until Setup finds a level to sell. Levels count from 1, so level 3 reads
  // index 2 below.
  if (!itemRoom || currentLevel < 1 ||
      currentLevel > static_cast<int>(itemRoom->listLevelItem.size())) {
    return;
  }
  const int price = itemRoom->listLevelItem[static_cast<size_t>(currentLevel - 1)].coin;
  // The balance may have changed since the row was set up; it never goes below zero.
  if (GameBase::TotalCoin() < price) {
    Setup();
    return;
  }
  GameBase::SetTotalCoin(GameBase::TotalCoin() - price);
  Purchase();
}

void ItemRoomShop::OnClickBtnAds() {
  const engine::Handle<ItemRoomShop> row(this);
  // Both callbacks hold a handle instead of this, since the row may be destroyed before the ad
  // answers.
  AdsManager::ShowRewardedAd(
      [row] {
        if (row) row->Purchase();
      },
      [row] {
        if (row) SetShown(row->btnAds, true);
      });
}

void ItemRoomShop::Purchase() {
  if (RoomManager::instance) RoomManager::instance->SetPosCameraDefaultRoomPopup();
  SetUpItemRoomAfterBuy();
  SoundManager::Instance().PlaySfx(SoundType::PurchaseComplete);
}

void ItemRoomShop::SetUpItemRoomAfterBuy() {
  if (!itemRoom) return;
  RoomDecorConfig& config = RoomDecorConfig::Instance();
  const TypeRoom room = RoomDecorConfig::CurrentTypeRoom();
  // The flag has to be set before RoomManager::SetUp runs below, as the bare background depends on
  // it.
  if (idItem == 0 && currentLevel == 1) MarkRoomDecorated(room);
  auto& items = config.GetCurrentRoom().listItemRooms;
  if (idItem >= 0 && idItem < static_cast<int>(items.size())) {
    auto& levels = items[static_cast<size_t>(idItem)].listLevelItem;
    const auto& sold = itemRoom->listLevelItem;
    // Buying level 2 of three leaves status as false, true, false, while level 1 keeps its bought
    // flag.
    for (size_t j = 0; j < sold.size() && j < levels.size(); ++j) {
      // Exactly one level of an item is on show: the one just bought.
      if (sold[j].level == currentLevel) {
        levels[j].status = true;
        levels[j].bought = true;
      } else {
        levels[j].status = false;
      }
    }
  }
  config.SaveData();
  if (RoomManager::instance) RoomManager::instance->SetUp();
  if (Popups::RoomPopup* shop = roomPopup.TryGet()) {
    shop->ResfreshUIListItemRoomShop();
    shop->SetUpScrollView();
  }
}

}  // namespace Tovima::UI
