// The stored progress of a player who has bought every decoration of all three rooms, each item
// on show at its last level, as the room shop itself would have stored it; and of one who has
// bought none. Either way every room is open and the given room is the current one.
#pragma once

#include "frame_bench/bench_session.h"
#include "screens/rooms/room_records.h"

namespace frame_bench {

StoredValues BareRooms(TypeRoom current);
StoredValues FurnishedRooms(TypeRoom current);

// Whether every item of the current room stands at its last level in the live catalogue.
bool CurrentRoomFurnished();

}  // namespace frame_bench
