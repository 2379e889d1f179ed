/*
 * Runs one depth value between 0 and 1 back and forth while enabled, and Press turns it into the
 * hand's offset and scale.
 */
#include "screens/heads_up/tap_loop.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace {
constexpr int kForEver = -1;
}

void TapLoop::OnEnable() {
  // The resting place is read afresh on each enable, so OnDisable must have put the hand back.
  rest_ = engine::RectTransform::Of(Owner()).anchored_position;
  tap_ = engine::tween::To<float>([] { return 0.0f; }, [this](float depth) { Press(depth); }, 1,
                                  stroke_seconds)
             .SetEase(engine::Ease::InOutSine)
             .SetLoops(kForEver, engine::LoopType::Yoyo)
             .SetTarget(*this);
}

void TapLoop::OnDisable() {
  tap_.Kill();
  Press(0);
}

void TapLoop::Press(float depth) {
  engine::RectTransform::Of(Owner()).anchored_position = rest_ + dip * depth;
  // With the default values, depth 0.5 gives scale 0.95 and an offset of (-5, -8).
  GetTransform().SetLocalScale(engine::Vec3(1 + (pressed_scale - 1) * depth));
}
