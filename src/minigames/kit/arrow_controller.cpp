/*
 * Moves the power arrow one step per call and reads its place as a distance. The parity of
 * countMove carries the direction from call to call, and the ends are checked before the step, so
 * a turn takes effect in the same frame.
 */
#include "minigames/kit/arrow_controller.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "minigames/kit/canvas_place.h"

namespace {
// How far above the bottom the arrow starts, and how near the bottom counts as there.
constexpr float kStartAboveBottom = 2;
// Smaller than kStartAboveBottom, so a freshly placed arrow does not count as having reached the
// bottom.
constexpr float kBottomMargin = 0.5f;
}  // namespace

void ArrowController::OnCloned(const engine::CloneMap& map) {
  map.Remap(energyBar);
  map.Remap(posMin);
  map.Remap(posMax);
}

void ArrowController::SetPositionArrow() {
  if (!posMin) {
    engine::log::Error("{}: the arrow has no posMin", Owner().Path());
    return;
  }
  const engine::Vec2 here = CanvasPlace::Get(Owner());
  CanvasPlace::Set(Owner(), {here.x, CanvasPlace::Get(*posMin).y + kStartAboveBottom});
  if (energyBar) energyBar->fill_amount = 0;
}

float ArrowController::MoveArrow(float speedArrow) {
  if (!posMin || !posMax) {
    engine::log::Error("{}: the arrow needs posMin and posMax", Owner().Path());
    return 0;
  }
  const engine::Vec2 bottom = CanvasPlace::Get(*posMin);
  const engine::Vec2 top = CanvasPlace::Get(*posMax);
  if (CanvasPlace::Get(Owner()).y >= top.y) {
    CanvasPlace::Set(Owner(), top);
    ++countMove;
  }
  if (CanvasPlace::Get(Owner()).y <= bottom.y + kBottomMargin) {
    CanvasPlace::Set(Owner(), bottom);
    ++countMove;
  }
  // Along the arrow's own vertical axis: up while the turns are even, down while odd.
  const float step = speedArrow * GetWorld().Time().DeltaTime() * (countMove % 2 == 0 ? 1 : -1);
  const engine::Vec3 along = GetTransform().LocalRotation() * engine::kUp * step;
  CanvasPlace::Set(Owner(), CanvasPlace::Get(Owner()) + engine::Vec2(along));

  // With the bottom at 0, the top at 200 and the arrow at 50, the fraction is 0.25; a heightTable
  // of 8 then gives 2. A bar of no length reads as 0 instead of dividing by zero.
  const float span = top.y - bottom.y;
  const float fraction = span != 0 ? (CanvasPlace::Get(Owner()).y - bottom.y) / span : 0;
  if (energyBar) energyBar->fill_amount = fraction;
  return fraction * heightTable;
}
