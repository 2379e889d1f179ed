/*
 * Swaps the sprites of a row of turn dots: Setup resets the row, then UpdatePlaying and FinishTurn
 * each repaint one dot, found by Dot from a zero-based turn.
 */
#include "minigames/kit/progress_level.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

void ProgressLevel::OnCloned(const engine::CloneMap& map) {
  for (auto& dot : CirsProgress) map.Remap(dot);
}

engine::Image* ProgressLevel::Dot(int turn) const {
  if (turn < 0 || static_cast<size_t>(turn) >= CirsProgress.size() || !CirsProgress[turn]) {
    engine::log::Error("{}: no turn dot {}", Owner().Path(), turn);
    return nullptr;
  }
  return CirsProgress[turn].TryGet();
}

void ProgressLevel::Setup(int NumberTurn) {
  for (size_t k = 0; k < CirsProgress.size(); ++k) {
    engine::Image* dot = CirsProgress[k].TryGet();
    if (!dot) continue;
    // With four dots and NumberTurn 3, dots 0 to 2 are shown and dot 3 is hidden; zero hides the
    // whole row.
    const bool shown = static_cast<int>(k) < NumberTurn;
    dot->Owner().SetActive(shown);
    if (shown) dot->sprite = ig_progress3;
  }
}

void ProgressLevel::UpdatePlaying(int turn) {
  if (engine::Image* dot = Dot(turn)) dot->sprite = ig_progress2;
}

void ProgressLevel::FinishTurn(int turn) {
  if (engine::Image* dot = Dot(turn)) dot->sprite = ig_progress1;
}
