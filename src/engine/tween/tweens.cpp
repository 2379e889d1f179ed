/*
 * Builds tweens for values, transforms and timed calls, and chains them into sequences. The value
 * makers fill a Tween with closures that read the start value and write the mixed one, then add it
 * to the current world's manager; the caller gets a weak handle. A sequence is itself a managed
 * tween, and placing a tween in it takes that tween out of the manager.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace engine::tween {

namespace {
TweenManager& Manager() { return World::Current().Tweens(); }

template <class T>
T Mix(const T& from, const T& to, float t) {
  // t may pass 1 while an ease overshoots: from 10 to 20 at 1.1 gives 21.
  return from + (to - from) * t;
}
template <>
Color Mix(const Color& from, const Color& to, float t) {
  return Lerp(from, to, t);
}

// A tween of one of an object's values; it dies with the object and is killed by it.
template <class T>
TweenHandle OnObject(GameObject& object, std::function<T()> get, std::function<void(T)> set, T end,
                     float duration) {
  return To<T>(std::move(get), std::move(set), end, duration).SetTarget(object);
}

TweenHandle Turn(GameObject& object, const Quat& end, float duration, bool local) {
  auto tween = std::make_shared<Tween>();
  auto start = std::make_shared<Quat>();
  Transform& transform = object.GetTransform();
  tween->duration = duration;
  tween->on_begin = [start, &transform, local] {
    *start = local ? transform.LocalRotation() : transform.Rotation();
  };
  tween->apply = [start, end, &transform, local](float t) {
    // slerp takes the shorter arc, so a turn from 0 to 350 degrees on one axis goes 10 degrees
    // back.
    const Quat at = glm::slerp(*start, end, t);
    local ? transform.SetLocalRotation(at) : transform.SetRotation(at);
  };
  return Manager().Add(std::move(tween)).SetTarget(object);
}
}  // namespace

template <class T>
TweenHandle To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  auto tween = std::make_shared<Tween>();
  auto start = std::make_shared<T>();
  tween->duration = duration;
  // Read at begin, not at creation: if the value moves from 0 to 4 during the delay, a tween to 10
  // starts at 4 and is at 7 halfway through a linear ease.
  tween->on_begin = [start, get = std::move(get)] { *start = get(); };
  tween->apply = [start, end, set = std::move(set)](float t) { set(Mix(*start, end, t)); };
  return Manager().Add(std::move(tween));
}

// To is defined in this source file, so other files can link only the types listed here; a new
// type needs its own line and a Mix that works for it.
template TweenHandle To<float>(std::function<float()>, std::function<void(float)>, float, float);
template TweenHandle To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template TweenHandle To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template TweenHandle To<Vec4>(std::function<Vec4()>, std::function<void(Vec4)>, Vec4, float);
template TweenHandle To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

TweenHandle Move(GameObject& object, const Vec3& to, float duration) {
  Transform& transform = object.GetTransform();
  return OnObject<Vec3>(
      object, [&transform] { return transform.Position(); },
      [&transform](Vec3 at) { transform.SetPosition(at); }, to, duration);
}

TweenHandle LocalMove(GameObject& object, const Vec3& to, float duration) {
  Transform& transform = object.GetTransform();
  return OnObject<Vec3>(
      object, [&transform] { return transform.LocalPosition(); },
      [&transform](Vec3 at) { transform.SetLocalPosition(at); }, to, duration);
}

TweenHandle MoveAxis(GameObject& object, int axis, float to, float duration) {
  Transform& transform = object.GetTransform();
  return To<float>([&transform, axis] { return transform.Position()[axis]; },
                   [&transform, axis](float at) {
                     // Read again on every write, so tweens on the other axes keep their own
                     // progress.
                     Vec3 position = transform.Position();
                     position[axis] = at;
                     transform.SetPosition(position);
                   },
                   to, duration)
      .SetTarget(object);
}

TweenHandle Scale(GameObject& object, const Vec3& to, float duration) {
  Transform& transform = object.GetTransform();
  return OnObject<Vec3>(
      object, [&transform] { return transform.LocalScale(); },
      [&transform](Vec3 at) { transform.SetLocalScale(at); }, to, duration);
}

TweenHandle Rotate(GameObject& object, const Vec3& to_degrees, float duration) {
  return Turn(object, FromEuler(to_degrees), duration, false);
}

TweenHandle LocalRotate(GameObject& object, const Vec3& to_degrees, float duration) {
  return Turn(object, FromEuler(to_degrees), duration, true);
}

TweenHandle DelayedCall(float delay, std::function<void()> call) {
  auto tween = std::make_shared<Tween>();
  tween->duration = delay;
  tween->ease = Ease::Linear;
  // With no apply function the tween only counts time. The call takes the on_complete slot, so
  // OnComplete on the returned handle replaces it.
  tween->on_complete = std::move(call);
  return Manager().Add(std::move(tween));
}

// ---------------------------------------------------------------- sequence

Sequence::Sequence() : sequence_(std::make_shared<SequenceTween>()) {
  sequence_->ease = Ease::Linear;
  // An empty sequence has zero length and finishes on its first update, so items must be added
  // before then.
  handle_ = Manager().Add(sequence_);
}

Sequence& Sequence::At(float time, std::function<void()> callback) {
  sequence_->InsertCallback(time, std::move(callback));
  return *this;
}

Sequence& Sequence::At(float time, const TweenHandle& tween) {
  if (auto inner = tween.Get()) {
    // Left in the manager, the tween would be advanced by both the manager and the sequence.
    Manager().Remove(inner);
    sequence_->Insert(time, std::move(inner));
  }
  return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) { return At(sequence_->EndTime(), tween); }

Sequence& Sequence::AppendInterval(float seconds) {
  // Moves the end without adding an item: after a 1 s tween and a 0.5 s interval, the next Append
  // starts at 1.5.
  sequence_->ExtendTo(sequence_->EndTime() + seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return At(sequence_->EndTime(), std::move(callback));
}

// Callbacks and intervals do not change LastStart, so Join lines up with the last tween placed, or
// with 0 if there is none.
Sequence& Sequence::Join(const TweenHandle& tween) { return At(sequence_->LastStart(), tween); }

Sequence& Sequence::SetId(std::string id) {
  handle_.SetId(std::move(id));
  return *this;
}

// Sets the clock for the whole timeline; the children's own unscaled flags are not read, as the
// sequence feeds them its time.
Sequence& Sequence::SetUpdate(bool unscaled) {
  handle_.SetUpdate(unscaled);
  return *this;
}

Sequence& Sequence::SetTarget(const Tracked& target) {
  handle_.SetTarget(target);
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
  handle_.OnComplete(std::move(callback));
  return *this;
}

}  // namespace engine::tween
