/*
 * Maps linear progress to eased progress with one closed formula per curve, keeping no state
 * between calls. Evaluate settles both ends first and then picks the formula; the bounce has its
 * own helper because it is made of four pieces.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Four parabolas that meet at 1. kScale is kSpan squared, so the first ends at 7.5625 / 7.5625 =
// 1. The second is centred on 1.5 / 2.75 and dips to 0.75; at its end, 0.5 / 2.75 from the centre,
// it gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float kSpan = 2.75f;
  constexpr float kScale = 7.5625f;
  if (t < 1 / kSpan) return kScale * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t, float s) {
  constexpr float kPi = std::numbers::pi_v<float>;
  if (t <= 0) return 0;
  // Makes the end exact: the elastic formula alone would give about 1.0005 at t = 1.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::OutQuart: {
      const float u = t - 1;
      return 1 - u * u * u * u;
    }
    case Ease::OutQuint: {
      const float u = t - 1;
      return 1 + u * u * u * u * u;
    }
    case Ease::InBack:
      // Dips below zero first: t = 0.5 with the default s gives about -0.088. OutBack mirrors it,
      // with about 1.088.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      const float k = s * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
      u -= 2;
      return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::OutElastic: {
      constexpr float kPeriod = 0.3f;
      return std::pow(2.0f, -10 * t) * std::sin((t - kPeriod / 4) * (2 * kPi) / kPeriod) + 1;
    }
  }
  // Reached only by a value outside the enumerators, which then moves linearly.
  return t;
}

}  // namespace engine
