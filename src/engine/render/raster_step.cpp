#include "engine/render/raster_step.h"

#include <algorithm>
#include <bit>

namespace engine {

int RoundUpToRasterStep(int pixels) {
  constexpr int kFinestStep = 4;
  constexpr int kStepsAPower = 8;  // steps between one power of two and the next
  if (pixels <= kFinestStep) return std::max(1, pixels);
  const int power = static_cast<int>(std::bit_floor(static_cast<unsigned>(pixels)));
  const int step = std::max(kFinestStep, power / kStepsAPower);
  return (pixels + step - 1) / step * step;
}

}  // namespace engine
