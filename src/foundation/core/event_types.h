// The kinds of event that travel through the event dispatcher. Only GoldChanged, ClaimDailyReward
// and WomenChangeSkin are raised; the others are declared for listeners that wait for them.
#pragma once

#include <cstdint>

namespace Quillary::Observer {

enum class EventTypes : int32_t {
  None = 0,
  GoldChanged = 1,  // the coin total was stored; no payload
  ShowActionUI = 2,
  HideActionUI = 3,
  HidePlayerAction = 4,
  ShowPlayerAction = 5,
  LevelChanged = 6,
  ExpChanged = 7,
  NextLevel = 8,
  ClaimDailyReward = 9,  // a daily reward was granted; the claim button's scene object
  RestartGame = 10,
  StartGame = 11,
  NewDay = 12,
  PlayMiniGame = 13,
  StopMiniGame = 14,
  WomenChangeSkin = 15,  // the girl's skin id was stored; the id as an int
};

}  // namespace Quillary::Observer
