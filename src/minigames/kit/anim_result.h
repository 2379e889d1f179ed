// The outcome of a drink, which picks a character's reaction and voice. The blending games pass
// the number of good fruits taken (0 to 3) unless a spicy or sour fruit decides it.
#pragma once

#include <cstdint>

enum class AnimResult : int32_t {
  VeryBad = 0,
  Bad = 1,
  Good = 2,
  VeryGood = 3,
  Spicy = 4,
  Sour = 5
};
