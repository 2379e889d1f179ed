// Pulses an authored object's scale, each time it is shown. ZoomInOut grows by SizeScale,
// waits TimeDelay, shrinks back, grows again without a wait, and so on. InOutBigger alternates
// growing by SizeScale with shrinking by SizeScale + Zoom, so its scale drifts down by Zoom a
// cycle until it leaves -3 to 3 and the object switches itself off. Only x and y pulse.
//
// The steps are tween callbacks: killing every tween (as a minigame does when it stops) stops
// the pulse until the object is shown again, and a step finding its object hidden ends it.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

#include <functional>

class EffectZoomInOut : public engine::Behaviour<EffectZoomInOut> {
 public:
  enum class EffectType { ZoomInOut = 0, InOutBigger = 1 };

  // Beyond this local x scale, either way, an InOutBigger pulse switches its object off.
  static constexpr float kBiggerBound = 3;

  engine::Vec3 CurrentScale{1, 1, 1};  // the local scale at creation, restored at each show
  engine::Ease ease = engine::kDefaultEase;
  EffectType effectType = EffectType::ZoomInOut;
  float Zoom = 0;
  float TimeDelay = 0;
  float SizeScale = 0.1f;
  float TimeScale = 0.7f;  // seconds a step

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // One step of each pulse: change x and y by `change`, after TimeDelay when `pause` is set.
  void InOut(float change, bool pause);
  void InOutBigger(float change, bool pause);

 private:
  void Step(float change, bool pause, std::function<void()> done);
};
