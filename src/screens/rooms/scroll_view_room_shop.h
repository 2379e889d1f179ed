// The room shop's list: a scrolling list that also keeps the room camera still while a press
// that began on it (on a row, a button or the list itself) is held, so that scrolling the list
// never pans the room behind it.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/scroll_view.h"

namespace Tovima::UI {

namespace Popups {
class RoomPopup;
}

class ScrollViewRoomShop : public engine::Behaviour<ScrollViewRoomShop, engine::ScrollView> {
 public:
  engine::Handle<Popups::RoomPopup> Popup;

  // A press began on or below the list: the block begins.
  void OnPotentialDrag(const engine::PointerData& pointer) override;
  void OnEndDrag(const engine::PointerData& pointer) override;
  // Lifting the finger ends the block, whether or not it dragged.
  void Update() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetBlock(bool blocked);
};

}  // namespace Tovima::UI
