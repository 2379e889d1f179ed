// The mixer's channels, handed out in blocks so that every audio source plays on channels of its
// own and stopping one source never cuts another. Internal to engine/audio.
#pragma once

namespace engine::audio_detail {

struct ChannelBlock {
  int first = -1;  // below zero: none
  int count = 0;
  unsigned generation = 0;  // of the mixer that handed it out

  bool Valid() const;
};

// True while a real mixer (device or silent) is open.
bool MixerOpen();
// A block of `count` channels, or an invalid block when no mixer is open.
ChannelBlock ReserveChannels(int count);
// Halts the block's channels and gives them back; a block of a closed mixer is ignored.
void ReleaseChannels(ChannelBlock& block);

// Frees the decoded clips; called when the mixer closes.
void ClearClipCache();

}  // namespace engine::audio_detail
