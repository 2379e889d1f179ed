/*
 * Expands one seed into two state words, then steps them on each draw, so the order of calls
 * decides the values.
 */
#include "engine/math/random.h"

namespace engine {

namespace {
// SplitMix64 spreads a small seed over the whole state.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

// xoroshiro128+
uint32_t Random::NextU32() {
  const uint64_t s0 = state_[0];
  uint64_t s1 = state_[1];
  const uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = RotateLeft(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = RotateLeft(s1, 37);
  return static_cast<uint32_t>(result >> 32);
}

float Random::Range(float min, float max) {
  // Both operands round to 2^32 as floats, so the largest draw gives exactly 1.
  const float unit = static_cast<float>(NextU32()) / 4294967295.0f;
  return min + (max - min) * unit;
}

int Random::Range(int min, int max) {
  // An empty range returns without drawing, so the sequence does not advance.
  if (max <= min) return min;
  // Widened first, since INT_MIN to INT_MAX overflows an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextU32() % span));
}

}  // namespace engine
