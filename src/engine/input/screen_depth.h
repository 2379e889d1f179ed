// How a gesture turns screen points into world points: along the ray from a camera through the
// point, to where it meets a plane of the world or at a fixed distance in front of the camera.
// A drag that moves something in the world converts the finger's last and current points and
// moves by the difference.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/handle.h"

#include <optional>

namespace engine {

class Camera;

struct ScreenDepth {
  enum class Conversion {
    FixedDistance,    // `distance` along the camera's view axis
    DepthIntercept,   // where the ray meets the plane z = `distance`
    HeightIntercept,  // where the ray meets the plane y = `distance` (a floor)
  };

  Conversion conversion = Conversion::DepthIntercept;
  float distance = 0;
  Handle<Camera> camera;  // none: the main camera

  // The world point under a screen point (pixels from the lower left); none without a camera
  // or when the ray runs alongside the plane or away from it.
  std::optional<Vec3> Convert(const Vec2& screen) const;
  // The world movement from the point under `from` to the point under `to`; zero when either
  // has none.
  Vec3 ConvertDelta(const Vec2& from, const Vec2& to) const;
};

}  // namespace engine
