// The seeded random source. Every draw of the game comes from here, so a seed repeats a run
// exactly on any machine (the standard distributions differ between libraries; these do not).
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  uint32_t NextU32();
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // An integer in [min, max): the upper end is excluded. Answers min when the range is empty.
  int Range(int min, int max);
  // A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  uint64_t state_[2];
};

}  // namespace engine
