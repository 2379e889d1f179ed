// Places a camera so that a box fills its picture: seen from the front and a little above, as a
// player sees the props on the table, at the distance where the nearest edge of the picture
// just holds every corner, with a margin.
#pragma once

#include "engine/math/types.h"
#include "model_sheet/model_bounds.h"

namespace model_sheet {

struct CameraPlacement {
  engine::Vec3 position{0, 0, 0};
  engine::Vec3 target{0, 0, 0};
};

// `aspect` is the picture's width over its height, `field_of_view` its vertical angle in degrees.
CameraPlacement FrameBox(const Box& box, float aspect, float field_of_view);

}  // namespace model_sheet
