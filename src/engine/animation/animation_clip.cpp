/*
 * Reads one keyed curve at a given time: Sample finds the keys around it and holds, mixes or
 * slerps them into the caller's buffer.
 */
#include "engine/animation/animation_clip.h"

#include "engine/math/types.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Keys store x, y, z, w, while the constructor takes w first.
Quat QuatAt(const float* values) { return Quat(values[3], values[0], values[1], values[2]); }

void SlerpInto(const float* from, const float* to, float t, float* out) {
  const Quat blended = glm::normalize(glm::slerp(QuatAt(from), QuatAt(to), t));
  out[0] = blended.x;
  out[1] = blended.y;
  out[2] = blended.z;
  out[3] = blended.w;
}

}  // namespace

void ClipChannel::Sample(float time, float* out) const {
  const size_t keys = times.size();
  const size_t size = static_cast<size_t>(width);
  // A channel without keys, or with too few values for them, yields zeros instead of reading past
  // the array.
  if (keys == 0 || values.size() < keys * size) {
    std::fill(out, out + width, 0.0f);
    return;
  }
  const auto copy_key = [&](size_t key) {
    std::memcpy(out, values.data() + key * size, size * sizeof(float));
  };
  if (time <= times.front()) return copy_key(0);
  if (time >= times.back()) return copy_key(keys - 1);
  // The key at or before `time`, and the one after it.
  const size_t next =
      static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  // The returns above leave time strictly between the first and last key, so next is at least 1
  // and in range: keys at 0, 1 and 2 with time 1 give next 2 and key 1.
  const size_t key = next - 1;
  if (interpolation == Interpolation::Step) return copy_key(key);
  const float span = times[next] - times[key];
  const float t = span > 0 ? (time - times[key]) / span : 0.0f;
  const float* from = values.data() + key * size;
  const float* to = values.data() + next * size;
  if (target == ClipTarget::Rotation) return SlerpInto(from, to, t, out);
  for (size_t i = 0; i < size; ++i) out[i] = from[i] + (to[i] - from[i]) * t;
}

}  // namespace engine
