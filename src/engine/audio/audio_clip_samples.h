// The decoded samples behind a clip, as the mixer holds them. Internal to engine/audio.
#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A long sound's file stays packed until the clip is first played: decoded, a sound takes ten
// times the memory of its file. A short one is kept decoded from the start (see Decode).
struct AudioClip::Samples {
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };

  // Decodes the packed file into `chunk` if that is not done yet; the chunk stays null where no
  // mixer was open to decode into.
  void Unpack() const;

  std::string packed;  // the file's bytes, kept to decode from until decoded for good
  mutable std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
  float seconds = 0;
};

}  // namespace engine
