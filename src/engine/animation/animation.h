// Plays one clip at a time on the objects at and below its own, for simple props (a lid that
// opens, a fan that turns): on its own, from its default clip, each time it is shown; or when
// told. Clips bind to the objects by node name.
#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/pose_binding.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animation : public Behaviour<Animation, Animated> {
 public:
  Animation() = default;
  // A copy binds to its own objects and starts stopped.
  Animation(const Animation& other);

  std::vector<std::shared_ptr<const AnimationClip>> clips;
  std::string default_clip;  // empty: the first clip
  bool play_automatically = true;
  bool loop = true;
  float speed = 1;

  // Starts a clip from its beginning; the empty name plays the default one. An unknown name is
  // a logged error.
  void Play(std::string_view clip = {});
  // Leaves the objects where the clip last put them.
  void Stop() { playing_ = -1; }
  bool IsPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view clip) const;
  // Seconds into the clip playing.
  float Time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;

 private:
  int Find(std::string_view name) const;
  void Bind();

  PoseBinding binding_;
  std::vector<ClipTracks> tracks_;  // one a clip
  Pose pose_;
  int playing_ = -1;
  float time_ = 0;
};

}  // namespace engine
