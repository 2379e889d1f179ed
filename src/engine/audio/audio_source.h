// A component that plays clips: one clip of its own (looping or not) and any number of one-shots
// over it. Each source mixes on channels of its own, so stopping or pausing one source leaves
// every other source alone; a long clip (music) plays on the mixer's one stream instead, which
// the last source to start one takes. Hiding or destroying its object stops it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_channels.h"
#include "engine/scene/component.h"

#include <array>
#include <memory>

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
 public:
  // One channel for the source's own clip; the others carry one-shots that overlap. When all are
  // busy, a new one-shot takes the place of the oldest.
  static constexpr int kChannels = 6;

  AudioSource() = default;
  // A copy takes the settings, not what plays.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // A different clip stops the one playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  // Read when the clip is played.
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // 0 to 1, for the clip and for the one-shots.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  // Plays the source's clip from its start, replacing it where it already played.
  void Play();
  // Plays a clip once, over whatever this source already plays.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume_scale = 1);
  // Holds everything this source plays; UnPause goes on where it was, Play starts anew.
  void Pause();
  void UnPause();
  void Stop();
  // Something of this source sounds (not paused, not finished).
  bool IsPlaying() const;
  // Paused and not played or stopped since.
  bool IsPaused() const { return paused_; }

  void OnDisable() override { Stop(); }

 private:
  static constexpr int kOwnClip = 0;

  bool EnsureChannels();
  int OneShotChannel() const;
  void PlayOn(int slot, const std::shared_ptr<const AudioClip>& clip, float scale, bool loop);
  // A slot's volume as the mixer takes it, and setting it there.
  int MixerVolume(int slot) const;
  void ApplyVolume(int slot) const;
  void Resume();
  void Tell(const AudioClip& clip, bool loop) const;

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool paused_ = false;
  // Without any mixer only a looping clip counts as playing, until it is stopped.
  bool unmixed_loop_ = false;

  audio_detail::ChannelBlock channels_;
  std::array<std::shared_ptr<const AudioClip>, kChannels> playing_{};  // kept alive while heard
  std::array<float, kChannels> scales_{};
  std::array<unsigned long long, kChannels> started_{};  // order of starts, to find the oldest
  unsigned long long starts_ = 0;
};

}  // namespace engine
