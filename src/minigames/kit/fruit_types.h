// The enumerations that the edible props share with the games that judge them: the food effect
// a prop shows, its second good-or-bad mark, and whether a stored force waits for the physics.
#pragma once

#include <cstdint>

// The food effect shown on a prop; Spicy and Sour also pick a drinker's reaction.
enum class TypeFxFood : int32_t {
  None = 0,
  Hot = 1,
  Smell = 2,
  Delicious = 3,
  Spicy = 4,
  Sour = 5,
};

// The mark that the tray game and the single-drink game read where the others read quality.
enum class GoodOrBad : int32_t {
  None = 0,
  Good = 1,
  Bad = 2,
};

// Fly: a stored force waits for the next physics step.
enum class State : int32_t {
  None = 0,
  Fly = 1,
};
