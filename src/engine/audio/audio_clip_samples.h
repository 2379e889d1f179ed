// The decoded samples behind a clip, as the mixer holds them. Internal to engine/audio.
#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A short sound is decoded once, when it is loaded, and kept so: decoding it on its first play
// would stall that frame. A long one (music) stays packed and is streamed as it plays: decoded,
// a sound takes ten times the memory of its file.
struct AudioClip::Samples {
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };

  // Decodes the packed file into `chunk` if that is not done yet; the chunk stays null where no
  // mixer was open to decode into, and for a streamed sound.
  void Unpack() const;

  std::string packed;  // the file's bytes: a streamed sound's, or a short one's until decoded
  mutable std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
  bool streamed = false;
  float seconds = 0;
};

}  // namespace engine
