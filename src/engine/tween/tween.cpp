/*
 * Moves a tween through its delay, loops and completion, and lets a sequence drive child tweens by
 * the same steps. Advance adds time and calls the virtual Begin, Render and Finish; a plain tween
 * turns local time into eased progress for its apply function, while a sequence turns it into due
 * callbacks and child steps. Handles hold weak references, so setting up or killing a tween that
 * is gone does nothing.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Tween::TargetGone() const {
  // An expired weak pointer looks like one that was never set, so the flag tells a tween without a
  // target from one whose target is gone.
  if (!has_target_life) return false;
  const auto life = target_life.lock();
  return !life || !life->alive;
}

void Tween::Begin() {
  if (on_begin) on_begin();
}

void Tween::Render(float local_time) {
  if (!apply) return;
  // A zero length counts as complete, which avoids dividing by zero; otherwise 0.3 s of 0.4 s
  // gives 0.75.
  const float t = duration <= 0 ? 1.0f : std::clamp(local_time / duration, 0.0f, 1.0f);
  apply(Evaluate(ease, t, overshoot));
}

void Tween::Finish() {
  if (on_complete) on_complete();
}

bool Tween::Advance(float seconds) {
  if (finished_ || killed_) return true;
  elapsed_ += seconds;
  if (elapsed_ < delay) return false;
  if (!started_) {
    started_ = true;
    Begin();
    if (killed_) return true;
  }
  float local = elapsed_ - delay;
  // A zero-length tween, or a loop's end: apply and go on to the next loop or finish.
  while (true) {
    const bool backwards = loop_type == LoopType::Yoyo && loop_index_ % 2 == 1;
    if (local < duration) {
      Render(backwards ? duration - local : local);
      if (on_update) on_update();
      return false;
    }
    Render(backwards ? 0 : duration);
    ++loop_index_;
    if (loops >= 0 && loop_index_ >= loops) break;
    if (duration <= 0) break;  // an endless zero-length loop would never end
    // Both drop one duration, so the delay is waited for only once. With delay 0.5, duration 1 and
    // elapsed 1.7, local goes from 1.2 to 0.2 and elapsed to 0.7, still past the delay.
    local -= duration;
    elapsed_ -= duration;
    if (loop_type == LoopType::Restart) Begin();
  }
  if (on_update) on_update();
  // Set before Finish, so a completion callback that kills or completes this tween finds it
  // finished and does not run again.
  finished_ = true;
  Finish();
  return true;
}

void Tween::CompleteNow() {
  if (finished_ || killed_) return;
  if (!started_) {
    started_ = true;
    Begin();
  }
  // The last loop has index loops - 1, so two Yoyo loops end at the start and three at the end; an
  // endless one goes to the end.
  const bool ends_backwards = loop_type == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
  Render(ends_backwards ? 0 : duration);
  finished_ = true;
  Finish();
}

// ---------------------------------------------------------------- sequence

void SequenceTween::Insert(float at, std::shared_ptr<Tween> tween) {
  const float end = at + tween->Span();
  items_.push_back({at, std::move(tween), nullptr});
  last_start_ = at;
  ExtendTo(end);
}

void SequenceTween::InsertCallback(float at, std::function<void()> callback) {
  items_.push_back({at, nullptr, std::move(callback)});
  ExtendTo(at);
}

void SequenceTween::ExtendTo(float time) {
  end_time_ = std::max(end_time_, time);
  duration = end_time_;
}

void SequenceTween::Render(float local_time) {
  // Items run in the order of their times; those at one time in the order they were added.
  std::vector<size_t> order(items_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return items_[a].at < items_[b].at; });
  for (size_t index : order) {
    if (Killed()) return;
    Item& item = items_[index];
    if (item.done || item.at > local_time) continue;
    if (item.callback) {
      // Marked first, so a callback that completes the sequence from within does not run itself
      // again.
      item.done = true;
      item.callback();
      continue;
    }
    Tween& child = *item.tween;
    const float child_time = local_time - item.at;
    // Advance takes a step, not a time. A child placed at 0.5 with 0.2 elapsed, rendered at 0.8,
    // should stand at 0.3 and so advances by 0.1.
    item.done = child.Advance(child_time - child.Elapsed());
  }
}

void SequenceTween::Finish() {
  Render(end_time_);
  Tween::Finish();
}

// ---------------------------------------------------------------- handle

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
  if (auto tween = tween_.lock()) {
    tween->ease = ease;
    tween->overshoot = overshoot;
  }
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto tween = tween_.lock()) tween->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
  if (auto tween = tween_.lock()) tween->unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto tween = tween_.lock()) {
    tween->loops = loops;
    tween->loop_type = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
  if (auto tween = tween_.lock()) tween->id = std::move(id);
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const Tracked& target) {
  if (auto tween = tween_.lock()) {
    // KillTarget compares this address, so its callers must pass the Tracked part of an object,
    // which may differ from the object's own address.
    tween->target = &target;
    tween->target_life = target.Life();
    tween->has_target_life = true;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto tween = tween_.lock()) tween->on_complete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (auto tween = tween_.lock()) tween->on_update = std::move(callback);
  return *this;
}

bool TweenHandle::IsActive() const {
  const auto tween = tween_.lock();
  return tween && !tween->Finished() && !tween->Killed();
}

void TweenHandle::Kill(bool complete) {
  const auto tween = tween_.lock();
  if (!tween || tween->Killed() || tween->Finished()) return;
  if (complete) tween->CompleteNow();
  tween->MarkKilled();
}

}  // namespace engine
