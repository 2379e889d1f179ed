// The decoded samples behind a clip, as the mixer holds them. Internal to engine/audio.
#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>

struct Mix_Chunk;

namespace engine {

struct AudioClip::Samples {
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };

  // Null where no mixer was open to decode into.
  std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
  float seconds = 0;
};

}  // namespace engine
