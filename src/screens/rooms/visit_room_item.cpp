/*
 * Draws one room card and carries out the move to its room. SetUpUI works from two facts, whether
 * the player's level has reached the room's and whether the room is the current one, so it can be
 * run again whenever either changes. ChangeRoom stores the new room before anything else, because
 * the room view and the room shop are then rebuilt for the stored room.
 */
#include "screens/rooms/visit_room_item.h"

#include "engine/ui/text.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/rooms/room_decor_config.h"
#include "screens/rooms/room_manager.h"
#include "screens/rooms/room_popup.h"
#include "screens/rooms/visit_room_popup.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

namespace Tovima::UI {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

struct CardLooks {
  ImageBGVisitRoomType open;
  ImageBGVisitRoomType locked;
};

CardLooks LooksOf(TypeRoom room) {
  switch (room) {
    case TypeRoom::BedRoom:
      return {ImageBGVisitRoomType::BedRoomUnlock, ImageBGVisitRoomType::BedRoomLock};
    case TypeRoom::KitChen:
      return {ImageBGVisitRoomType::KitChenUnlock, ImageBGVisitRoomType::KitChenLock};
    default:
      return {ImageBGVisitRoomType::LivingRoomUnlock, ImageBGVisitRoomType::LivingRoomLock};
  }
}

}  // namespace

int VisitRoomItem::UnlockLevel(TypeRoom room) {
  switch (room) {
    case TypeRoom::BedRoom:
      return kBedRoomLevel;
    case TypeRoom::KitChen:
      return kKitChenLevel;
    default:
      return 0;
  }
}

std::string_view VisitRoomItem::RoomName(TypeRoom room) {
  switch (room) {
    case TypeRoom::BedRoom:
      return "Bedroom";
    case TypeRoom::KitChen:
      return "Kitchen";
    default:
      return "Living Room";
  }
}

void VisitRoomItem::Start() { SetUpUI(); }

void VisitRoomItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(btnVisitRoom);
  map.Remap(imgBackground);
  map.Remap(roomTag);
  map.Remap(roomTagUnActive);
  map.Remap(tagLevelUnlock);
  map.Remap(tagCurrentRoom);
}

void VisitRoomItem::SetUpUI() {
  SetTagLabel(roomTag, RoomName(typeRoom));
  SetTagLabel(roomTagUnActive, RoomName(typeRoom));
  // At level 20 the bedroom is open (20 >= 20) while the kitchen stays locked (20 < 50); the
  // living room needs only 0.
  const bool open = GameBase::CurrentLevel() >= UnlockLevel(typeRoom);
  const bool current = RoomDecorConfig::CurrentTypeRoom() == typeRoom;
  // The button goes away for the current room as well as for a locked one, so the move is offered
  // only where it leads somewhere new.
  if (btnVisitRoom) btnVisitRoom->Owner().SetActive(!current && open);
  SetShown(tagCurrentRoom, current);
  SetBackground(open);
  // The living room has no lock, and the current room's tag stays as it was.
  if (typeRoom != TypeRoom::LivingRoom && !current) SetShown(tagLevelUnlock, !open);
}

void VisitRoomItem::SetTagLabel(const engine::Handle<engine::GameObject>& tag,
                                std::string_view name) {
  if (!tag) return;
  if (auto* label = tag->GetComponentInChildren<engine::Text>(true)) {
    label->text = std::string(name);
  }
}

void VisitRoomItem::SetBackground(bool open) {
  const CardLooks looks = LooksOf(typeRoom);
  const engine::Sprite* picture =
      RoomDecorConfig::Instance().GetImgBgVisitRoom(open ? looks.open : looks.locked);
  // Without a picture for this look the card keeps the one it has.
  if (imgBackground && picture) imgBackground->sprite = *picture;
}

void VisitRoomItem::ChangeRoom() {
  GameBase::SetCurrentRoom(static_cast<int>(typeRoom));
  SoundManager::Instance().PlaySfx(SoundType::Clickbutton);
  if (RoomManager::instance) RoomManager::instance->SetUpChangeRoom();
  auto* visit = Owner().GetComponentInParent<Popups::VisitRoomPopup>();
  // A card outside a visit popup still changes the room, but goes no further.
  if (!visit) return;
  auto& shop = visit->Controller().GetPopup<Popups::RoomPopup>();
  shop.SetUpRoomShop();
  visit->RefreshUIVisitRoomItem();
  shop.SetUpScrollView();
  // Draws a new ad item now that the room has changed and sets up the rows just built, so it must
  // follow SetUpRoomShop.
  shop.ResfreshUIListItemRoomShop();
  visit->Close();
}

}  // namespace Tovima::UI
