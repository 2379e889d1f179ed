// The power arrow of the toothpaste game: it runs up and down its bar, turning at each end, and
// tells how far along the bar it stands; the filled energy bar follows it. The game hands in its
// table length (heightTable) so that the arrow's place reads as a distance along the table.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Image;
}

class ArrowController : public engine::Behaviour<ArrowController> {
 public:
  engine::Handle<engine::Image> energyBar;
  engine::Handle<engine::GameObject> posMin;  // the bottom of the bar
  engine::Handle<engine::GameObject> posMax;  // the top of the bar
  int countMove = 0;                          // turns at the ends so far
  float dis = 0;
  int posIndexOnTable = 0;
  // The length of the table that a full bar reaches; set by the toothpaste game.
  float heightTable = 1;

  void Awake() override { countMove = 0; }
  void OnCloned(const engine::CloneMap& map) override;

  // Back to just above the bottom, the bar empty.
  void SetPositionArrow();
  // One frame's move; answers the distance along the table, measured after the move.
  float MoveArrow(float speedArrow);
};
