// Hands the renderer its work in batches as a frame's meshes are drawn. A software renderer
// sorts each triangle into screen tiles on the thread that draws, and its workers shade the
// tiles only once the work is handed over: handed over all at the end, the sorting and the
// shading take turns and every core but one waits through the sorting. A flush every few
// thousand triangles lets the workers shade one batch while the next is sorted. On a GPU it
// costs next to nothing.
#pragma once

namespace engine {

class DrawFeed {
 public:
  // Counts a draw's triangles, and hands the work over once a batch has gathered.
  void Drew(long long triangles);

 private:
  long long waiting_ = 0;  // triangles drawn since the last hand-over
};

}  // namespace engine
