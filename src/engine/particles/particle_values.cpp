/*
 * Evaluates curves and gradients over a particle's life and picks start colours. Constructors sort
 * the keys by time once, and both At methods then share one sampler that relies on that order and
 * on having at least one key, so each handles an empty list itself.
 */
#include "engine/particles/particle_values.h"

#include <algorithm>

namespace engine {

namespace {

// Where `time` falls among keys sorted by time: the value of a key, straight between two.
template <class Key, class ValueOf, class Mix>
auto Sample(const std::vector<Key>& keys, float time, const ValueOf& value_of, const Mix& mix) {
  if (time <= keys.front().time) return value_of(keys.front());
  if (time >= keys.back().time) return value_of(keys.back());
  // The two returns above leave a key on either side of `time`. With values 3 at 0.5 and 0 at 1, a
  // time of 0.625 has a share of 0.25 and gives 2.25.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Key& key) { return t < key.time; });
  const Key& low = *(after - 1);
  const Key& high = *after;
  const float span = high.time - low.time;
  const float share = span > 0 ? (time - low.time) / span : 1.0f;
  return mix(value_of(low), value_of(high), share);
}

template <class Key>
std::vector<Key> ByTime(std::initializer_list<Key> keys) {
  // A stable sort keeps keys of equal time in the order written, which allows a sudden jump: with
  // 1 and then 0 both at 0.5, the value is 0 from 0.5 on.
  std::vector<Key> sorted(keys);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
  return sorted;
}

float MixFloat(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) : keys_(ByTime(keys)) {}

float Curve::At(float time) const {
  if (keys_.empty()) return 1;
  return Sample(
      keys_, time, [](const Key& key) { return key.value; }, MixFloat);
}

Gradient::Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas)
    : colors_(ByTime(colors)), alphas_(ByTime(alphas)) {}

Gradient Gradient::Between(const Color& from, const Color& to) {
  return Gradient({{0, from}, {1, to}}, {{0, from.a}, {1, to.a}});
}

Color Gradient::At(float time) const {
  Color color;
  if (!colors_.empty()) {
    color = Sample(
        colors_, time, [](const ColorKey& key) { return key.color; },
        [](const Color& a, const Color& b, float t) { return Lerp(a, b, t); });
  }
  if (!alphas_.empty()) {
    // Replaces the alpha sampled from the colour keys rather than multiplying it.
    color.a = Sample(
        alphas_, time, [](const AlphaKey& key) { return key.alpha; }, MixFloat);
  }
  return color;
}

ColorPick ColorPick::Between(const Color& a, const Color& b) {
  ColorPick pick;
  pick.colors_ = {a, b};
  pick.blend_ = true;
  return pick;
}

ColorPick ColorPick::OneOf(std::vector<Color> palette) {
  ColorPick pick;
  // An empty palette leaves the default single colour, so Pick has at least one to choose from.
  if (!palette.empty()) pick.colors_ = std::move(palette);
  return pick;
}

Color ColorPick::Pick(Random& random) const {
  // A single colour draws nothing from the random source.
  if (colors_.size() == 1) return colors_.front();
  if (blend_) return Lerp(colors_[0], colors_[1], random.Value());
  return colors_[static_cast<size_t>(random.Range(0, static_cast<int>(colors_.size())))];
}

Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
