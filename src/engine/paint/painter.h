// Paints marker strokes on whatever Paintable is under the pointer, while this component is
// enabled and the pointer is held. Between two frames the finger's path on the screen is walked
// in small steps and each step casts its own ray, so a fast swipe leaves an unbroken line and
// every dab lies exactly under the screen point it was cast from. Steps on the same surface are
// joined on the texture unless they land far apart there (across a seam of the texture's
// layout), which starts a new line instead of smearing across the texture. Triangles whose
// corners share one texture point take no ink, since a dab there would colour all of them.
#pragma once

#include "engine/math/types.h"
#include "engine/paint/brush.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <optional>

namespace engine {

class Camera;
class Paintable;

class Painter : public Behaviour<Painter> {
 public:
  Handle<Camera> camera;  // the rays' camera; none: the main camera
  Brush brush;
  float screen_step = 3;    // pixels of the finger's path between two rays
  float seam_jump = 0.08f;  // texture distance beyond which two steps are not joined

  void Update() override;
  void OnDisable() override { last_.reset(); }

 private:
  struct Mark {
    Vec2 screen;
    Handle<Paintable> surface;  // hit at that point, or none
    Vec2 uv{0, 0};
  };
  Mark Cast(const Camera& view, const Vec2& screen) const;
  void Stroke(const Mark& from, const Mark& to);

  std::optional<Mark> last_;
};

}  // namespace engine
