// What the last frame cost the GPU: for the benchmark and the frame budget.
#pragma once

namespace engine {

struct FrameStats {
  int draw_calls = 0;
  long long triangles = 0;
};

}  // namespace engine
