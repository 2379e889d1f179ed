#include "engine/render/debug_lines.h"

#include "engine/scene/world.h"

namespace engine::debug {

namespace {

struct FrameList {
  std::vector<Line> lines;
  long long frame = -1;  // of the world's clock when they were added
};

long long CurrentFrame() { return World::Exists() ? World::Current().Time().FrameCount() : 0; }

// The list, emptied first when a new frame has begun since its lines were added.
FrameList& ForCurrentFrame() {
  static FrameList list;
  const long long frame = CurrentFrame();
  if (list.frame != frame) {
    list.lines.clear();
    list.frame = frame;
  }
  return list;
}

}  // namespace

#ifndef NDEBUG
void AddLine(const Vec3& from, const Vec3& to, const Color& color) {
  ForCurrentFrame().lines.push_back({from, to, color});
}
#endif

const std::vector<Line>& FrameLines() { return ForCurrentFrame().lines; }

}  // namespace engine::debug
