#include "engine/render/draw_feed.h"

#include "engine/render/gl.h"

namespace engine {

namespace {
// Large enough that the hand-overs cost little, small enough that the workers start early:
// measured on level 1, 3,000 to 10,000 all halve the wait, with 5,000 to 7,000 the best.
constexpr long long kTrianglesPerBatch = 6000;
}  // namespace

void DrawFeed::Drew(long long triangles) {
  waiting_ += triangles;
  if (waiting_ < kTrianglesPerBatch) return;
  glFlush();
  waiting_ = 0;
}

}  // namespace engine
