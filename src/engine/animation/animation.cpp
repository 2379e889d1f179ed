/*
 * Turns elapsed time into the pose of one clip. Play picks an index into clips and rewinds;
 * Advance moves the time on, samples the clip over the rest pose and applies the result. The two
 * meet in playing_: -1 means nothing runs, and Stop, a finished clip or a clip list that became
 * too short sets it back to that.
 */
#include "engine/animation/animation.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <cmath>

namespace engine {

Animation::Animation(const Animation& other)
    : Behaviour(other),
      clips(other.clips),
      default_clip(other.default_clip),
      play_automatically(other.play_automatically),
      loop(other.loop),
      speed(other.speed) {}

int Animation::Find(std::string_view name) const {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i] && clips[i]->name == name) return static_cast<int>(i);
  }
  return -1;
}

void Animation::Play(std::string_view clip) {
  if (clip.empty() && clips.empty()) return;  // a prop with nothing to play
  const std::string_view wanted = clip.empty() ? std::string_view(default_clip) : clip;
  const int index = wanted.empty() ? 0 : Find(wanted);
  // A null entry at index 0 ends here too; Find already passes over null ones.
  if (index < 0 || !clips[static_cast<size_t>(index)]) {
    log::Error("{}: no animation clip named '{}'", Owner().Path(), wanted);
    return;
  }
  playing_ = index;
  time_ = 0;
}

bool Animation::IsPlaying(std::string_view clip) const {
  return playing_ >= 0 && clips[static_cast<size_t>(playing_)]->name == clip;
}

void Animation::OnEnable() {
  Animated::OnEnable();
  if (play_automatically) Play();
}

void Animation::OnDisable() {
  Animated::OnDisable();
  Stop();
}

void Animation::Bind() {
  binding_.Reset(Owner());
  tracks_.clear();
  for (const auto& clip : clips) tracks_.push_back(clip ? binding_.Bind(*clip) : ClipTracks{});
}

void Animation::Advance(float seconds) {
  if (playing_ < 0) return;
  if (static_cast<size_t>(playing_) >= clips.size()) {
    playing_ = -1;
    return;
  }
  // tracks_ is indexed like clips, so a list that grew or shrank is bound again first.
  if (!binding_.IsBound() || tracks_.size() != clips.size()) Bind();
  const AnimationClip& clip = *clips[static_cast<size_t>(playing_)];
  time_ += seconds * speed;
  float at = time_;
  bool ended = false;
  if (loop && clip.duration > 0) {
    at = std::fmod(time_, clip.duration);
    // fmod keeps the sign of time_, which a negative speed can take below zero: -0.5 in a 2 second
    // clip becomes 1.5.
    if (at < 0) at += clip.duration;
  } else if (time_ >= clip.duration) {
    at = clip.duration;
    ended = true;
  }
  binding_.Rest(pose_);
  binding_.Sample(clip, tracks_[static_cast<size_t>(playing_)], at, pose_);
  binding_.Apply(pose_);
  // Cleared after Apply, so the end pose of a clip that does not loop is still written.
  if (ended) playing_ = -1;
}

}  // namespace engine
