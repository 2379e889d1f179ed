// A tween: a value driven from its start to its end over a duration, with an ease, an optional
// delay, loops, a target it dies with, an id, and callbacks. A sequence is a tween that drives
// other tweens and callbacks on one timeline.
#pragma once

#include "engine/scene/handle.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  virtual ~Tween() = default;

  // --- settings, chainable through TweenHandle
  float duration = 0;
  float delay = 0;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  bool unscaled = false;
  int loops = 1;  // -1: for ever
  LoopType loop_type = LoopType::Restart;
  std::string id;
  const void* target = nullptr;
  std::weak_ptr<Liveness> target_life;  // when set, the tween dies with its target
  bool has_target_life = false;

  // Reads the start values; runs when the tween begins to run, after its delay.
  std::function<void()> on_begin;
  // Applies the eased progress, 0 to 1 (beyond it while overshooting).
  std::function<void(float)> apply;
  std::function<void()> on_update;
  std::function<void()> on_complete;

  // --- state
  bool Started() const { return started_; }
  bool Finished() const { return finished_; }
  bool Killed() const { return killed_; }
  bool TargetGone() const;
  float Elapsed() const { return elapsed_; }

  // Advances by `seconds`; answers whether the tween is finished.
  bool Advance(float seconds);
  // Jumps to the end, running what is left (begin, final value, completion) at once.
  void CompleteNow();
  void MarkKilled() { killed_ = true; }
  // Total time of the tween, its delay and every loop; for a sequence's timeline.
  float Span() const { return delay + duration * static_cast<float>(loops < 0 ? 1 : loops); }

 protected:
  virtual void Begin();
  virtual void Render(float local_time);
  virtual void Finish();

 private:
  float elapsed_ = 0;
  int loop_index_ = 0;
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
};

// Tweens and callbacks placed at times on one timeline.
class SequenceTween : public Tween {
 public:
  void Insert(float at, std::shared_ptr<Tween> tween);
  void InsertCallback(float at, std::function<void()> callback);
  float EndTime() const { return end_time_; }
  float LastStart() const { return last_start_; }
  // Marks the sequence's length, for an interval at its end.
  void ExtendTo(float time);

 protected:
  void Begin() override {}
  void Render(float local_time) override;
  void Finish() override;

 private:
  struct Item {
    float at;
    std::shared_ptr<Tween> tween;  // or a callback
    std::function<void()> callback;
    bool done = false;
  };
  std::vector<Item> items_;
  float end_time_ = 0;
  float last_start_ = 0;
};

// A light reference to a tween, to set it up or kill it. Empty once the tween is gone.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(const std::shared_ptr<Tween>& tween) : tween_(tween) {}

  TweenHandle& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  TweenHandle& SetDelay(float seconds);
  // Runs on unscaled time, unaffected by the time scale.
  TweenHandle& SetUpdate(bool unscaled);
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetId(std::string id);
  TweenHandle& SetTarget(const Tracked& target);
  TweenHandle& OnComplete(std::function<void()> callback);
  TweenHandle& OnUpdate(std::function<void()> callback);

  bool IsActive() const;
  void Kill(bool complete = false);
  std::shared_ptr<Tween> Get() const { return tween_.lock(); }

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
