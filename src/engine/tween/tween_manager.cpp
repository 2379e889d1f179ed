/*
 * Keeps the list of running tweens, steps them once per update and kills them by target, by id or
 * all together. Killing only sets a flag; the entry leaves the list at the end of the next Update,
 * so the queries filter out flagged tweens. Tweens placed in a sequence are not in this list, so
 * kills and counts see only the sequence itself.
 */
#include "engine/tween/tween_manager.h"

#include "engine/core/log.h"

#include <algorithm>
#include <exception>

namespace engine {

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
  TweenHandle handle(tween);
  tweens_.push_back(std::move(tween));
  return handle;
}

void TweenManager::Remove(const std::shared_ptr<Tween>& tween) { std::erase(tweens_, tween); }

void TweenManager::Update(float scaled_seconds, float unscaled_seconds) {
  // Copies the shared pointers, so callbacks can change tweens_ during the walk; a tween they add
  // gets its first step in the next update.
  const auto snapshot = tweens_;
  for (const auto& tween : snapshot) {
    if (tween->Killed() || tween->Finished()) continue;
    // Checked before Advance, because the tween's functions may hold references into the target.
    if (tween->TargetGone()) {
      tween->MarkKilled();
      continue;
    }
    try {
      tween->Advance(tween->unscaled ? unscaled_seconds : scaled_seconds);
    } catch (const std::exception& error) {
      log::Error("tween {}: {}", tween->id, error.what());
      // Killed, or it could throw again in every update.
      tween->MarkKilled();
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->Killed() || tween->Finished(); });
}

template <class Match>
int TweenManager::KillMatching(const Match& match, bool complete) {
  const auto snapshot = tweens_;
  int killed = 0;
  for (const auto& tween : snapshot) {
    if (tween->Killed() || tween->Finished() || !match(*tween)) continue;
    // CompleteNow marks the tween finished before its completion runs, so a completion that
    // kills the same target again skips it.
    if (complete) {
      tween->CompleteNow();
    }
    tween->MarkKilled();
    ++killed;
  }
  return killed;
}

int TweenManager::KillTarget(const void* target, bool complete) {
  // Tweens without a target hold null, so a null key would match them all.
  if (!target) return 0;
  return KillMatching([target](const Tween& tween) { return tween.target == target; }, complete);
}

int TweenManager::KillId(std::string_view id, bool complete) {
  return KillMatching([id](const Tween& tween) { return tween.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillMatching([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& tween) {
    return tween->target == target && !tween->Killed() && !tween->Finished();
  });
}

int TweenManager::Count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
    return !tween->Killed() && !tween->Finished();
  }));
}

}  // namespace engine
