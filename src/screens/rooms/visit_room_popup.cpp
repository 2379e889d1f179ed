/*
 * Brings its cards up to date at each show, since the level or the current room may have changed,
 * and again when a card switches rooms.
 */
#include "screens/rooms/visit_room_popup.h"

#include "screens/rooms/visit_room_item.h"

namespace Tovima::UI::Popups {

void VisitRoomPopup::OnCloned(const engine::CloneMap& map) {
  for (auto& card : listVisitRoomItems) map.Remap(card);
}

void VisitRoomPopup::BeforeShow(const std::any& data) {
  BasePopup::BeforeShow(data);
  RefreshUIVisitRoomItem();
}

void VisitRoomPopup::RefreshUIVisitRoomItem() {
  for (const auto& card : listVisitRoomItems) {
    if (card) card->SetUpUI();
  }
}

}  // namespace Tovima::UI::Popups
