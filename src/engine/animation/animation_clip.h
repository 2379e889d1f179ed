// An animation clip: keyed curves that move named nodes (translation, rotation, scale) and set
// the morph weights of their meshes over time. Clips come from models and hold values already
// in the engine's space; a component binds them to the objects below it by node name.
#pragma once

#include <string>
#include <vector>

namespace engine {

// What a channel of a clip moves.
enum class ClipTarget { Translation, Rotation, Scale, Weights };

enum class Interpolation { Step, Linear };

struct ClipChannel {
  std::string node;  // the name of the node it moves
  ClipTarget target = ClipTarget::Translation;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;   // seconds, rising
  std::vector<float> values;  // `width` floats a key
  // 3 for translation and scale, 4 for a rotation (x, y, z, w), one a morph target for weights.
  int width = 3;

  // The value at a time into `out` (width floats). Before the first key and after the last, the
  // nearest key holds. Rotations take the shorter way between keys.
  void Sample(float time, float* out) const;
};

struct AnimationClip {
  std::string name;
  float duration = 0;  // seconds: the last key of any channel
  std::vector<ClipChannel> channels;
};

}  // namespace engine
