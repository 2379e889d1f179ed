// The values a particle effect is tuned with: a number picked from a range, a curve over a
// particle's life, a colour gradient with its own alpha, and a way to pick a start colour. Every
// pick draws from the world's seeded random source, so a run repeats exactly.
#pragma once

#include "engine/math/random.h"
#include "engine/math/types.h"

#include <initializer_list>
#include <vector>

namespace engine {

// A number picked evenly between two ends; a constant when they are equal (and then it draws
// nothing from the random source).
struct FloatRange {
  float min = 0;
  float max = 0;

  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a number
  FloatRange(float low, float high) : min(low), max(high) {}

  float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
  friend bool operator==(const FloatRange&, const FloatRange&) = default;
};

// A value over a particle's life (0 at birth, 1 at death), straight between its keys and flat
// beyond the first and last. No keys: 1 throughout.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 1;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys);

  static Curve Constant(float value) { return Curve{{0, value}}; }
  static Curve Linear(float from, float to) { return Curve{{0, from}, {1, to}}; }

  float At(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;  // by time
};

// A colour over a particle's life: colour keys and alpha keys, each straight between its keys
// and flat beyond the ends, so a fade can be timed apart from a change of hue. No colour keys:
// white; no alpha keys: the alpha of the colour keys.
class Gradient {
 public:
  struct ColorKey {
    float time = 0;
    Color color;
  };
  struct AlphaKey {
    float time = 0;
    float alpha = 1;
  };

  Gradient() = default;
  Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas = {});

  // From one colour to another, alpha included.
  static Gradient Between(const Color& from, const Color& to);

  Color At(float time) const;

 private:
  std::vector<ColorKey> colors_;
  std::vector<AlphaKey> alphas_;
};

// How a particle's start colour is chosen: one colour, a random mix of two, or one of a palette
// (confetti).
class ColorPick {
 public:
  ColorPick() = default;
  ColorPick(const Color& color) : colors_{color} {}  // NOLINT: a colour reads as a constant pick

  static ColorPick Constant(const Color& color) { return ColorPick(color); }
  static ColorPick Between(const Color& a, const Color& b);
  static ColorPick OneOf(std::vector<Color> palette);

  Color Pick(Random& random) const;

 private:
  std::vector<Color> colors_{Color{}};
  bool blend_ = false;  // mix the first two instead of choosing one
};

// Colours multiplied channel by channel, alpha too.
Color Multiply(const Color& a, const Color& b);

}  // namespace engine
