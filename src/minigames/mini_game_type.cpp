/*
 * Turns the kinds of level into names and back through one table.
 */
#include "minigames/mini_game_type.h"

#include <array>

namespace Tovima::Minigame {

namespace {
// A name's position is its enum value, so both lists must keep the same order.
constexpr std::array<std::string_view, 7> kNames = {
    "LeftOrRight1", "LeftOrRight2",        "YesOrNo1",  "YesOrNo2",
    "Draw",         "ToothpasteChallenge", "SneakyKiss"};
}  // namespace

std::string_view MiniGameTypeName(MiniGameType type) {
  // A negative value turns into a huge index, so the one upper check catches it too.
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : "?";
}

std::optional<MiniGameType> MiniGameTypeFromName(std::string_view name) {
  for (size_t index = 0; index < kNames.size(); ++index) {
    if (kNames[index] == name) return static_cast<MiniGameType>(index);
  }
  return std::nullopt;
}

}  // namespace Tovima::Minigame
