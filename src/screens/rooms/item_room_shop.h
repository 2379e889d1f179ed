// One row of the room shop: an item's next level, with its icon and price, and the one button
// that fits the balance: buy, cannot buy, or (for the item drawn for it) buy with a rewarded ad.
// A finished item's row hides itself.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rooms/room_records.h"

namespace Tovima::UI {

namespace Popups {
class RoomPopup;
}

class ItemRoomShop : public engine::Behaviour<ItemRoomShop> {
 public:
  // Set by the template.
  engine::Handle<engine::Image> imageItem;
  engine::Handle<engine::Button> btnBuy;
  engine::Handle<engine::Button> btnCantBuy;
  engine::Handle<engine::Button> btnAds;
  engine::Handle<engine::Text> textCoinBuy;
  engine::Handle<engine::Text> textCoinCantBuy;
  // Set by Init: the catalogue's record that the row sells, and the level on sale.
  int idItem = 0;
  const ItemRoom* itemRoom = nullptr;
  int currentLevel = 0;
  // The shop the row belongs to, set by the shop when it makes the row.
  engine::Handle<Popups::RoomPopup> roomPopup;

  // The buttons call the row's handlers; a copy of the template binds its own.
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

  void Init(const ItemRoom& item);
  void Setup();
  void FullLevel();
  void CanBuy();
  void CanAds();
  void CantBuy();
  void OnClickBtnBuy();
  void OnClickBtnAds();
  // Records the purchase of the level on sale and updates everything that shows it.
  void SetUpItemRoomAfterBuy();

 private:
  void ShowButtons(bool buy, bool cantBuy, bool ads);
  void ShowPrice(const LevelItem& level);
  // The purchase's effects on the camera, the progress and the sound, coins aside.
  void Purchase();
};

}  // namespace Tovima::UI
