// The settings every level object carries: its kind of minigame, whether items are drawn at
// random or taken from its own list, and the timings and speeds of the individual games.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/mini_game_type.h"

#include <vector>

class Fruit;

class LevelConfig : public engine::Behaviour<LevelConfig> {
 public:
  Tovima::Minigame::MiniGameType MiniGameType = Tovima::Minigame::MiniGameType::LeftOrRight1;
  bool RandomItem = false;
  std::vector<engine::Handle<Fruit>> AllItem;
  float HeartIncreaseTime = 0;
  float HeartDecreaseTime = 0;
  float DadLookMinTime = 0;
  float DadLookMaxTime = 0;
  float DadIsLookingMinTime = 0;
  float DadIsLookingMaxTime = 0;
  float arrowSpeed = 0;
  std::vector<engine::Handle<engine::GameObject>> listPrize;
  float timeIncreaseBar = 0;
  float timeDecreaseBar = 0;
};
