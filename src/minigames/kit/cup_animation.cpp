/*
 * Fills the cup a moment after the order, through a sequence tied to the cup object, and empties
 * it at once when drunk.
 */
#include "minigames/kit/cup_animation.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kFillDelay = 0.3f;
}  // namespace

void CupAnimation::TakeJuice(const engine::Color& color, const std::vector<engine::Color>& colors) {
  SetUp();
  // The step holds its own copies of the colours, since the caller's list may be gone by then.
  engine::tween::Sequence()
      .At(kFillDelay,
          [this, color, colors] {
            Tint(juices.TryGet(), color, 0);
            Trigger("TakeJuice");
            PaintToppings(colors);
          })
      .SetTarget(Owner());
}

void CupAnimation::DrinkJuice() {
  SetUp();
  Trigger("DropJuice");
}

void CupAnimation::OnCloned(const engine::CloneMap& map) {
  JuiceVessel::OnCloned(map);
  map.Remap(juices);
}
