// Places a camera so that a box fills its picture: seen from the front and a little above, as a
// player sees the props on the table, at the distance where the nearest edge of the picture
// just holds every corner, with a margin. Or, to judge sizes as a player does, from the same
// side at a given distance, through the game's lens at a phone screen's scale.
#pragma once

#include "engine/animation/mesh_bounds.h"
#include "engine/math/types.h"

namespace model_sheet {

struct CameraPlacement {
  engine::Vec3 position{0, 0, 0};
  engine::Vec3 target{0, 0, 0};
};

// `aspect` is the picture's width over its height, `field_of_view` its vertical angle in degrees.
CameraPlacement FrameBox(const engine::Bounds& box, float aspect, float field_of_view);

// Looking at the box's middle from `distance` away.
CameraPlacement FromDistance(const engine::Bounds& box, float distance);

// The vertical angle, in degrees, that a picture `pixels_high` tall spans of the game's view on
// a full-size portrait screen: a cell drawn with it shows things at the size a player sees.
float GameLensFor(float pixels_high);

}  // namespace model_sheet
