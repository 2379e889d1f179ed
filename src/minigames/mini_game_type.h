// The seven kinds of level, in the order of the first seven levels: level n past the authored
// ones plays kind (n - 1) mod 7.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tovima::Minigame {

enum class MiniGameType : int32_t {
  LeftOrRight1 = 0,
  LeftOrRight2 = 1,
  YesOrNo1 = 2,
  YesOrNo2 = 3,
  Draw = 4,
  ToothpasteChallenge = 5,
  SneakyKiss = 6,
};

// The kind's name as written above; "?" for a value outside the list.
std::string_view MiniGameTypeName(MiniGameType type);
std::optional<MiniGameType> MiniGameTypeFromName(std::string_view name);

// The input gate of the table games: taps, drags and choices count only while it is Wait.
enum class MiniGameState : int32_t {
  None = 0,
  Load = 1,
  CheckTurn = 2,
  Wait = 3,
  CheckEnd = 4,
  EndGame = 5,
};

}  // namespace Tovima::Minigame
