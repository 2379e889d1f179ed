// The turn dots of the card and tray games: done, playing, still to come.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Image;
}

class ProgressLevel : public engine::Behaviour<ProgressLevel> {
 public:
  engine::Sprite ig_progress1;  // a finished turn
  engine::Sprite ig_progress2;  // the turn being played
  engine::Sprite ig_progress3;  // a turn still to come
  std::vector<engine::Handle<engine::Image>> CirsProgress;

  void OnCloned(const engine::CloneMap& map) override;

  // The first NumberTurn dots shown as still to come, the others hidden.
  void Setup(int NumberTurn);
  void UpdatePlaying(int turn);
  void FinishTurn(int turn);

 private:
  engine::Image* Dot(int turn) const;
};
