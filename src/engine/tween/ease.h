// Easing curves of the tween library. The default is out-quad; out-back overshoots by 1.70158.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  OutQuint,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
  OutCirc,
};

constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;

// The eased value of t in [0, 1].
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
