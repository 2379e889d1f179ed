// The nine places a piece can be anchored to in its parent: a corner, an edge's middle or the
// centre.
#pragma once

#include <cstdint>

namespace Tovima::Utils {

enum class TextAnchor : int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

}  // namespace Tovima::Utils
