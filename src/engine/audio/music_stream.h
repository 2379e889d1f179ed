// The mixer's one stream: a long clip (music) decoded as it plays instead of all at once, which
// would take megabytes. It plays for one owner at a time, the audio source that started it; a
// new stream replaces the one before. Internal to engine/audio.
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine::audio_detail {

// Whether a packed file can be streamed, and its length in seconds; false when it cannot.
bool StreamLength(const AudioClip::Samples& samples, float& seconds);

// Streams the samples for `owner` from their start at `volume` (0 to MIX_MAX_VOLUME).
void StartStream(const void* owner, const AudioClip::Samples& samples, bool loop, int volume);
// These do nothing unless the stream plays for `owner`.
void SetStreamVolume(const void* owner, int volume);
void PauseStream(const void* owner);
void ResumeStream(const void* owner);
void StopStream(const void* owner);
// The stream sounds for `owner`: started, not paused and not finished.
bool StreamPlays(const void* owner);
// Ends the stream for whoever plays it; called when the mixer closes.
void EndStream();

}  // namespace engine::audio_detail
