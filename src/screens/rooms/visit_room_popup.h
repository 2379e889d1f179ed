// The visit screen: one card per room, which switches the current room; the bedroom opens at level
// 20, the kitchen at 50.
#pragma once

#include "engine/scene/component.h"
#include "foundation/popups/base_popup.h"

#include <vector>

namespace Tovima::UI {
class VisitRoomItem;
}

namespace Tovima::UI::Popups {

class VisitRoomPopup : public engine::Behaviour<VisitRoomPopup, BasePopup> {
 public:
  // Set by the scene: the three cards.
  std::vector<engine::Handle<VisitRoomItem>> listVisitRoomItems;

  void OnCloned(const engine::CloneMap& map) override;
  void RefreshUIVisitRoomItem();

 protected:
  void BeforeShow(const std::any& data) override;
};

}  // namespace Tovima::UI::Popups
