// One card of the visit screen: a room, its picture (open or locked), its name, the level at
// which it opens, and the button that takes the player there. The living room is always open,
// the bedroom from level 20, the kitchen from level 50.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/rooms/room_records.h"

#include <string_view>

namespace Tovima::UI {

class VisitRoomItem : public engine::Behaviour<VisitRoomItem> {
 public:
  static constexpr int kBedRoomLevel = 20;
  static constexpr int kKitChenLevel = 50;

  // Set by the scene.
  ::TypeRoom typeRoom = ::TypeRoom::LivingRoom;
  engine::Handle<engine::Button> btnVisitRoom;
  engine::Handle<engine::Image> imgBackground;
  engine::Handle<engine::GameObject> roomTag;
  engine::Handle<engine::GameObject> roomTagUnActive;
  engine::Handle<engine::GameObject> tagLevelUnlock;
  // Optional: shown on the card of the room the player is in, where the visit button would be.
  engine::Handle<engine::GameObject> tagCurrentRoom;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  void SetUpUI();
  void ChangeRoom();

  // The level from which a room can be visited.
  static int UnlockLevel(::TypeRoom room);
  static std::string_view RoomName(::TypeRoom room);

 private:
  void SetTagLabel(const engine::Handle<engine::GameObject>& tag, std::string_view name);
  void SetBackground(bool open);
};

}  // namespace Tovima::UI
