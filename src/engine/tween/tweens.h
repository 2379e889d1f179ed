// Making tweens: values, transforms and sequences. Every tween made here runs in the current
// world's tween manager from its next update.
//
//   tween::Sequence()
//       .At(0.5f, [this] { StepBack(); })
//       .At(3.0f, [] { ShowResult(); });
//   tween::LocalMove(card, {0, 2, 0}, 0.4f).SetEase(Ease::OutBack);
#pragma once

#include "engine/math/types.h"
#include "engine/tween/tween.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
}

namespace engine::tween {

// A tween of any value that can be mixed: float, Vec2, Vec3, Vec4 or Color. The start value is
// read from `get` when the tween begins to run.
template <class T>
TweenHandle To(std::function<T()> get, std::function<void(T)> set, T end, float duration);

TweenHandle Move(GameObject& object, const Vec3& to, float duration);
TweenHandle LocalMove(GameObject& object, const Vec3& to, float duration);
// One axis (0 x, 1 y, 2 z) of the world position, so that each axis may have its own ease.
TweenHandle MoveAxis(GameObject& object, int axis, float to, float duration);
TweenHandle Scale(GameObject& object, const Vec3& to, float duration);
inline TweenHandle Scale(GameObject& object, float to, float duration) {
  return Scale(object, Vec3(to), duration);
}
// Turns to Euler angles in degrees, the shortest way.
TweenHandle Rotate(GameObject& object, const Vec3& to_degrees, float duration);
TweenHandle LocalRotate(GameObject& object, const Vec3& to_degrees, float duration);
// A call after a delay, as a tween (so it can be killed by id or with everything).
TweenHandle DelayedCall(float delay, std::function<void()> call);

// A timeline of tweens and callbacks; it starts on the next update, like any tween.
class Sequence {
 public:
  Sequence();
  // A callback, or a tween, at a time from the sequence's start.
  Sequence& At(float time, std::function<void()> callback);
  Sequence& At(float time, const TweenHandle& tween);
  // After everything so far.
  Sequence& Append(const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  // With the tween appended or placed last.
  Sequence& Join(const TweenHandle& tween);

  Sequence& SetId(std::string id);
  Sequence& SetUpdate(bool unscaled);
  Sequence& SetTarget(const Tracked& target);
  Sequence& OnComplete(std::function<void()> callback);
  TweenHandle Handle() const { return handle_; }
  operator TweenHandle() const { return handle_; }  // NOLINT

 private:
  std::shared_ptr<SequenceTween> sequence_;
  TweenHandle handle_;
};

}  // namespace engine::tween
