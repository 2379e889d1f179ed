/*
 * Turns a component's play, pause and volume calls into SDL_mixer calls. Play and PlayOneShot lift
 * a pause, pick a slot and meet in PlayOn, which reports the start, then sends decoded samples to
 * the slot's channel or a streamed clip to the shared music stream. Channels are reserved at the
 * first play with something to mix, so methods that may run earlier check the block first. The
 * stream knows its owner by this object's address.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip_samples.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/music_stream.h"
#include "engine/audio/played_sounds.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kLoopForever = -1;
}  // namespace

// The channel block is not copied: two sources holding one block would both release it.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour<AudioSource>(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_) {}

AudioSource::~AudioSource() {
  // The stream must end while playing_ still holds the clip whose bytes it reads, and before this
  // address can belong to another object.
  audio_detail::StopStream(this);
  audio_detail::ReleaseChannels(channels_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  audio_detail::StopStream(this);
  // Halted before the reference is dropped, because the channel still reads the clip.
  if (channels_.Valid()) Mix_HaltChannel(channels_.first + kOwnClip);
  playing_[kOwnClip].reset();
  unmixed_loop_ = false;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!channels_.Valid()) return;
  for (int slot = 0; slot < kChannels; ++slot) ApplyVolume(slot);
}

void AudioSource::Play() {
  if (!clip_) return;
  // This resumes every slot, so one-shots held by the pause go on as well.
  Resume();
  PlayOn(kOwnClip, clip_, 1, loop_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume_scale) {
  if (!clip) return;
  Resume();
  PlayOn(OneShotChannel(), clip, std::max(volume_scale, 0.0f), false);
}

void AudioSource::Pause() {
  paused_ = true;
  audio_detail::PauseStream(this);
  if (!channels_.Valid()) return;
  for (int slot = 0; slot < kChannels; ++slot) Mix_Pause(channels_.first + slot);
}

void AudioSource::UnPause() { Resume(); }

void AudioSource::Stop() {
  paused_ = false;
  unmixed_loop_ = false;
  audio_detail::StopStream(this);
  playing_.fill(nullptr);
  if (!channels_.Valid()) return;
  for (int slot = 0; slot < kChannels; ++slot) {
    Mix_HaltChannel(channels_.first + slot);
    Mix_Resume(channels_.first + slot);
  }
}

bool AudioSource::IsPlaying() const {
  // Mix_Playing counts paused channels too, so a pause is ruled out first.
  if (paused_) return false;
  if (!channels_.Valid()) return unmixed_loop_;
  if (audio_detail::StreamPlays(this)) return true;
  for (int slot = 0; slot < kChannels; ++slot) {
    if (Mix_Playing(channels_.first + slot)) return true;
  }
  return false;
}

bool AudioSource::EnsureChannels() {
  if (channels_.Valid()) return true;
  // A failed reservation is not remembered; the next play tries again.
  channels_ = audio_detail::ReserveChannels(kChannels);
  playing_.fill(nullptr);
  return channels_.Valid();
}

// A free one-shot channel, else the one whose one-shot started first.
int AudioSource::OneShotChannel() const {
  // With slots 1 to 5 busy and started as 9, 7, 8, 10, 11, slot 2 is returned. Without channels
  // the answer is slot 1.
  int oldest = kOwnClip + 1;
  for (int slot = kOwnClip + 1; slot < kChannels; ++slot) {
    if (!channels_.Valid() || !Mix_Playing(channels_.first + slot)) return slot;
    if (started_[slot] < started_[oldest]) oldest = slot;
  }
  return oldest;
}

void AudioSource::PlayOn(int slot, const std::shared_ptr<const AudioClip>& clip, float scale,
                         bool loop) {
  Tell(*clip, loop);
  // Set before the early return below, so that IsPlaying has an answer when there are no channels.
  if (slot == kOwnClip) unmixed_loop_ = loop;
  const AudioClip::Samples& samples = clip->Data();
  Mix_Chunk* chunk = samples.chunk.get();
  if ((!chunk && !samples.streamed) || !EnsureChannels()) return;
  playing_[slot] = clip;
  scales_[slot] = scale;
  started_[slot] = ++starts_;
  if (samples.streamed) {
    audio_detail::StartStream(this, samples, loop, MixerVolume(slot));
    return;
  }
  // The volume goes first, so the clip's first samples are not mixed at the slot's previous level.
  ApplyVolume(slot);
  Mix_PlayChannel(channels_.first + slot, chunk, loop ? kLoopForever : 0);
}

int AudioSource::MixerVolume(int slot) const {
  // Volume 0.8 at scale 1 gives 0.4, which is 51 of 128; at scale 3 it gives 1.2, held at 1, so
  // 128.
  const float level = volume_ * scales_[slot] * audio::kHeadroom;
  return static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioSource::ApplyVolume(int slot) const {
  Mix_Volume(channels_.first + slot, MixerVolume(slot));
  if (slot == kOwnClip) audio_detail::SetStreamVolume(this, MixerVolume(slot));
}

void AudioSource::Resume() {
  if (!paused_) return;
  paused_ = false;
  audio_detail::ResumeStream(this);
  if (!channels_.Valid()) return;
  for (int slot = 0; slot < kChannels; ++slot) Mix_Resume(channels_.first + slot);
}

void AudioSource::Tell(const AudioClip& clip, bool loop) const {
  World& world = GetWorld();
  audio::TellPlayed({.time = world.Time().Time(),
                     .frame = world.Time().FrameCount(),
                     .clip = clip.Name(),
                     .source = Owner().Name(),
                     .loop = loop});
}

}  // namespace engine
