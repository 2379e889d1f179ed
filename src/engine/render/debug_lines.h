// Lines to look at while developing: anything may add one during a frame (a ray, a trigger's
// bounds, a path), and the renderer draws that frame's lines over the scene of every camera.
// They are kept and drawn in debug builds only; elsewhere adding one costs nothing.
#pragma once

#include "engine/math/types.h"

#include <vector>

namespace engine::debug {

struct Line {
  Vec3 from;
  Vec3 to;
  Color color;
};

#ifdef NDEBUG
inline void AddLine(const Vec3&, const Vec3&, const Color&) {}
#else
// Adds a line, in world space, for the current frame only.
void AddLine(const Vec3& from, const Vec3& to, const Color& color);
#endif

// The lines added during the current frame of the world (none once another frame begins).
const std::vector<Line>& FrameLines();

}  // namespace engine::debug
