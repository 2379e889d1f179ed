/*
 * Builds an endless pulse out of single tween steps, each starting the next when it completes. The
 * change and the pause flag are passed from step to step, so no field records where the pulse
 * stands. Showing the object starts the chain afresh from the scale kept at creation.
 */
#include "minigames/kit/effect_zoom_in_out.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void EffectZoomInOut::Awake() { CurrentScale = GetTransform().LocalScale(); }

void EffectZoomInOut::OnEnable() {
  GetTransform().SetLocalScale(CurrentScale);
  if (effectType == EffectType::ZoomInOut) {
    InOut(SizeScale, false);
  } else {
    InOutBigger(SizeScale, false);
  }
}

void EffectZoomInOut::OnDisable() {
  if (effectType != EffectType::InOutBigger) return;
  GetTransform().SetLocalScale({1, 1, 1});
  GetTransform().SetLocalPosition({0, 0, 0});
}

void EffectZoomInOut::InOut(float change, bool pause) {
  Step(change, pause, [this, change, pause] { InOut(-change, !pause); });
}

void EffectZoomInOut::InOutBigger(float change, bool pause) {
  Step(change, pause, [this, change, pause] {
    const float x = GetTransform().LocalScale().x;
    if (x < -kBiggerBound || x > kBiggerBound) {
      Owner().SetActive(false);
      return;
    }
    // With SizeScale 0.1 and Zoom 0.05 the changes run +0.1, -0.15, +0.1, a loss of 0.05 a cycle.
    InOutBigger(-change - Zoom, !pause);
  });
}

void EffectZoomInOut::Step(float change, bool pause, std::function<void()> done) {
  if (!Owner().ActiveInHierarchy()) return;
  const engine::Vec3 scale = GetTransform().LocalScale();
  const engine::Vec3 to{scale.x + change, scale.y + change, scale.z};
  engine::tween::Sequence()
      .AppendInterval(pause ? TimeDelay : 0)
      .Append(engine::tween::Scale(Owner(), to, TimeScale).SetEase(ease))
      .OnComplete(std::move(done))
      .SetTarget(Owner());
}
