// The phases of a battle round (getting ready, playing, fighting, stopped, looking on), for a
// round-based game built on this layer. The level-by-level game keeps its phases in its
// minigames and does not use them; GameManager's own GameState is a different type.
#pragma once

#include <cstdint>

enum class GameState : int32_t { Prepare = 0, Playing = 1, Combating = 2, Stop = 3, Watching = 4 };
