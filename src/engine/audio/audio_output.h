// The sound output: the mixer on the host's sound device. The app opens it at start; clips and
// sources open it themselves when they are used first. Without a sound device the game goes on
// silently: the mixer runs on a device that discards what it mixes, so clips still decode and
// sources still report what they play.
#pragma once

namespace engine::audio {

enum class Output {
  Closed,  // not opened yet
  Device,  // the host's sound device
  Silent,  // no usable device: mixed and discarded
  Absent,  // not even a discarding mixer: plays are only recorded
};

// Opens the output once; later calls return what the first one opened.
Output Open();
// Stops every sound, frees the decoded clips and closes the mixer (for shut-down and tools).
void Close();

// The share of full scale that one clip at full volume reaches, so that a few clips playing at
// once add up without clipping.
inline constexpr float kHeadroom = 0.5f;

}  // namespace engine::audio
