/*
 * Swings the bonus arrow between two bounds and turns the box it enters into a multiplier. The
 * parity of countMoveArrow holds the direction, and the trigger callback updates indexBonusMoney
 * apart from the movement.
 */
#include "minigames/kit/arrow_win_popup.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "minigames/kit/canvas_place.h"

#include <utility>

namespace {
// The boxes along the arrow's path, outer ones paying least.
constexpr std::pair<std::string_view, int> kBoxes[] = {
    {"Box1", 2}, {"Box2", 3}, {"Box3", 4}, {"Box4", 3}, {"Box5", 2},
};
}  // namespace

int ArrowWinPopup::MultiplierOf(std::string_view box) {
  for (const auto& [name, multiplier] : kBoxes) {
    if (name == box) return multiplier;
  }
  return 0;
}

void ArrowWinPopup::MoveArrow() {
  engine::Vec2 place = CanvasPlace::Get(Owner());
  if (place.x >= boundArrowX) {
    place.x = boundArrowX;
    CanvasPlace::Set(Owner(), place);
    ++countMoveArrow;
  }
  if (place.x <= -boundArrowX) {
    place.x = -boundArrowX;
    CanvasPlace::Set(Owner(), place);
    ++countMoveArrow;
  }
  // An even count moves left, so the first swing from 0 goes towards -boundArrowX; the bounce
  // there makes the count 1 and sends the arrow right.
  const float step =
      speed * GetWorld().Time().DeltaTime() * (countMoveArrow % 2 == 1 ? 1.0f : -1.0f);
  const engine::Vec3 along = GetTransform().LocalRotation() * engine::kRight * step;
  CanvasPlace::Set(Owner(), place + engine::Vec2(along));
}

void ArrowWinPopup::OnTriggerEnter2D(engine::Collider2D& other) {
  // A 0 means no box, so other colliders leave the last multiplier standing.
  if (const int multiplier = MultiplierOf(other.Owner().Name())) indexBonusMoney = multiplier;
}
