/*
 * Plays one SDL_mixer music at a time and records whose it is. StartStream replaces both; calls
 * that adjust or query the stream pass through Owns, so a source that lost it cannot disturb its
 * successor. StreamLength opens a music of its own and leaves the record alone.
 */
#include "engine/audio/music_stream.h"

#include "engine/audio/audio_clip_samples.h"

#include <SDL_mixer.h>

namespace engine::audio_detail {

namespace {

constexpr int kLoopForever = -1;

struct Stream {
  const void* owner = nullptr;
  Mix_Music* music = nullptr;
};

Stream& Current() {
  static Stream stream;
  return stream;
}

// The packed bytes stay with the clip, which the source keeps alive while it plays.
Mix_Music* Open(const AudioClip::Samples& samples) {
  SDL_RWops* source =
      SDL_RWFromConstMem(samples.packed.data(), static_cast<int>(samples.packed.size()));
  // With freesrc set the mixer closes the reader itself, also when loading fails.
  return source ? Mix_LoadMUS_RW(source, /*freesrc=*/1) : nullptr;
}

bool Owns(const void* owner) { return owner && Current().owner == owner && Current().music; }

}  // namespace

bool StreamLength(const AudioClip::Samples& samples, float& seconds) {
  Mix_Music* music = Open(samples);
  if (!music) return false;
  seconds = static_cast<float>(Mix_MusicDuration(music));
  Mix_FreeMusic(music);
  // An unknown duration comes back as -1, so such a file is refused.
  return seconds > 0;
}

void StartStream(const void* owner, const AudioClip::Samples& samples, bool loop, int volume) {
  // The old stream ends even if the new one fails to open; then nobody owns a stream.
  EndStream();
  Mix_Music* music = Open(samples);
  if (!music) return;
  Current() = {owner, music};
  Mix_VolumeMusic(volume);
  Mix_PlayMusic(music, loop ? kLoopForever : 0);
}

void SetStreamVolume(const void* owner, int volume) {
  if (Owns(owner)) Mix_VolumeMusic(volume);
}

void PauseStream(const void* owner) {
  if (Owns(owner)) Mix_PauseMusic();
}

void ResumeStream(const void* owner) {
  if (Owns(owner)) Mix_ResumeMusic();
}

void StopStream(const void* owner) {
  if (Owns(owner)) EndStream();
}

bool StreamPlays(const void* owner) {
  // Mix_PlayingMusic stays nonzero during a pause, hence the second check.
  return Owns(owner) && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void EndStream() {
  Stream& stream = Current();
  if (!stream.music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(stream.music);
  stream = {};
}

}  // namespace engine::audio_detail
