// Runs every live tween once a frame, on scaled or unscaled time. Killing or adding tweens
// inside a tween's own callback is safe: each update walks a snapshot.
#pragma once

#include "engine/tween/tween.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class TweenManager {
 public:
  TweenHandle Add(std::shared_ptr<Tween> tween);
  // Takes a tween out of the frame's list: it now runs inside a sequence.
  void Remove(const std::shared_ptr<Tween>& tween);

  void Update(float scaled_seconds, float unscaled_seconds);

  // Each answers how many tweens it killed. With `complete`, a tween first jumps to its end
  // and runs its completion.
  int KillTarget(const void* target, bool complete = false);
  int KillId(std::string_view id, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const void* target) const;
  // Tweens that have not finished or been killed.
  int Count() const;

 private:
  template <class Match>
  int KillMatching(const Match& match, bool complete);

  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
