/*
 * Holds the room popup's check flag true from a press on the list until the first touch is lifted,
 * the drag ends or the list is disabled; RoomPopup::LateUpdate does not pan while it is set. The
 * pointer handlers run ScrollView's own first, so ordinary scrolling is kept.
 */
#include "screens/rooms/scroll_view_room_shop.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "screens/rooms/room_popup.h"

namespace Tovima::UI {

void ScrollViewRoomShop::OnPotentialDrag(const engine::PointerData& pointer) {
  ScrollView::OnPotentialDrag(pointer);
  SetBlock(true);
}

void ScrollViewRoomShop::OnEndDrag(const engine::PointerData& pointer) {
  ScrollView::OnEndDrag(pointer);
  SetBlock(false);
}

// A press that never becomes a drag may bring no OnEndDrag, so the touch itself is polled.
void ScrollViewRoomShop::Update() {
  const engine::Input& input = GetWorld().GetInput();
  const bool held = input.TouchCount() > 0 &&
                    input.GetTouch(0).phase != engine::TouchPhase::Ended &&
                    input.GetTouch(0).phase != engine::TouchPhase::Canceled;
  if (!held) SetBlock(false);
}

void ScrollViewRoomShop::OnDisable() {
  ScrollView::OnDisable();
  SetBlock(false);
}

void ScrollViewRoomShop::OnCloned(const engine::CloneMap& map) {
  ScrollView::OnCloned(map);
  map.Remap(Popup);
}

void ScrollViewRoomShop::SetBlock(bool blocked) {
  if (Popups::RoomPopup* popup = Popup.TryGet()) popup->check = blocked;
}

}  // namespace Tovima::UI
